#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/csvtools/CellValue.h"
#include "data/csvtools/CsvSheet.h"
#include "data/import/CsvError.h"
#include "engine/base/Describe.h"
#include "engine/base/Log.h"

namespace yard {

/// Reads comma-separated text, with quoting, into any described record. Faults throw a `CsvError`.
class CsvReader {
 public:
  /// Blank lines and a row's empty last cell are dropped. Inside quotes, `""` and `\"` are a quote
  /// and `\n` is a line break.
  static CsvLines ParseCsv(std::string_view text, char separator = ',');

  /// One record for each row whose first cell is filled. Rows in between add to its lists of
  /// records.
  template <Described T>
  static std::vector<T> Deserialize(CsvLines rows) {
    return CreateArray<T>(CsvSheet(std::move(rows)));
  }

  template <Described T>
  static std::vector<T> Deserialize(std::string_view text, char separator = ',') {
    return Deserialize<T>(ParseCsv(text, separator));
  }

  /// One record from a sheet that has a row for each field: its name and its value.
  template <Described T>
  static T DeserializeIdValue(const CsvLines& rows, size_t idColumn = 0, size_t valueColumn = 1) {
    return CreateIdValue<T>(IndexById(rows, idColumn), valueColumn);
  }

  template <Described T>
  static T DeserializeIdValue(std::string_view text, size_t idColumn = 0, size_t valueColumn = 1) {
    return DeserializeIdValue<T>(ParseCsv(text), idColumn, valueColumn);
  }

 private:
  using RowsById = std::map<std::string_view, const CsvLine*>;

  static RowsById IndexById(const CsvLines& rows, size_t idColumn);

  template <class T>
  static std::vector<T> CreateArray(const CsvSheet& sheet) {
    std::vector<T> records;
    for (const size_t row : sheet.ElementRows(1, 0, 0)) records.push_back(Create<T>(sheet, row, 0));
    return records;
  }

  template <class T>
  static T Create(const CsvSheet& sheet, size_t row, size_t parentColumn) {
    T record{};
    ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
      if constexpr (CellScalar<Field> || CellList<Field>) {
        SetValue(field, name, sheet.Rows()[row], sheet.Column(name));
      } else if constexpr (Described<Field>) {
        field = Create<Field>(sheet, row, ObjectColumn<Field>(sheet));
      } else {
        using Element = typename Field::value_type;
        const size_t column = ObjectColumn<Element>(sheet);
        field.clear();
        for (const size_t start : sheet.ElementRows(row, column, parentColumn)) {
          field.push_back(Create<Element>(sheet, start, column));
        }
      }
    });
    return record;
  }

  /// The leftmost column among a record's fields: where it is filled, a record starts.
  template <class T>
  static size_t ObjectColumn(const CsvSheet& sheet) {
    size_t leftmost = std::numeric_limits<size_t>::max();
    const T sample{};
    ForEachField(sample, [&](std::string_view name, const auto& /*field*/) {
      leftmost = std::min(leftmost, sheet.FindColumn(name).value_or(leftmost));
    });
    return leftmost;
  }

  template <class T>
  static T CreateIdValue(const RowsById& rows, size_t valueColumn) {
    T record{};
    ForEachField(record, [&](std::string_view name, auto& field) {
      if (const auto found = rows.find(name); found != rows.end()) {
        SetValue(field, name, *found->second, valueColumn);
      } else {
        LogMessage("Miss {}", name);
      }
    });
    return record;
  }

  /// An empty cell leaves the field as it is.
  template <class Field>
  static void SetValue(Field& field, std::string_view name, const CsvLine& row, size_t column) {
    const std::string_view cell = row.Cell(column);
    if (cell.empty()) return;
    auto value = ParseCell<Field>(cell);
    if (!value) throw CsvError(row.line, name, fmt::format("\"{}\" does not fit the field", cell));
    field = std::move(*value);
  }
};

}  // namespace yard
