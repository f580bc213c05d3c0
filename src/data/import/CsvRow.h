#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseItem.h"
#include "data/import/CellText.h"
#include "engine/base/Describe.h"

namespace yard {

enum class LetterCase { Exact, Any };

/// One line of a table's source: its cells by column name. Reading a column that the row lacks, or
/// a cell that does not parse, throws a `CsvError`.
struct CsvRow {
  /// In the source, from 1.
  int line = 0;
  std::map<std::string, std::string, std::less<>> cells;

  bool Has(std::string_view column) const { return cells.contains(column); }
  const std::string& Text(std::string_view column) const;
  int Int(std::string_view column) const;
  float Float(std::string_view column) const;
  bool Bool(std::string_view column) const;

  /// A member by its name or its number.
  template <DescribedEnum T>
  T Enum(std::string_view column, LetterCase letterCase = LetterCase::Exact) const {
    const std::string_view cell = Trim(Text(column));
    std::optional<T> found;
    ForEachEnumerator<T>([&](std::string_view name, T value) {
      const bool named =
          letterCase == LetterCase::Any ? AsciiLower(name) == AsciiLower(cell) : name == cell;
      if (named || ParseNumber<int>(cell) == static_cast<int>(value)) found = value;
    });
    return Parsed(found, column, "a known name");
  }

  /// An item from these two columns and "number".
  BaseItem Item(std::string_view typeColumn, std::string_view idColumn,
                LetterCase letterCase) const;

 private:
  [[noreturn]] void Reject(std::string_view column, std::string_view expected) const;

  template <class T>
  T Parsed(std::optional<T> value, std::string_view column, std::string_view expected) const {
    if (!value) Reject(column, expected);
    return *value;
  }
};

using CsvRows = std::vector<CsvRow>;

/// The first row of a source or group that needs one.
const CsvRow& FirstRow(const CsvRows& rows, std::string_view column);

/// One record for each row or group, in order.
template <class Source, class Build>
auto BuildEach(const std::vector<Source>& sources, Build build) {
  std::vector<std::invoke_result_t<Build, const Source&>> records;
  records.reserve(sources.size());
  for (const Source& source : sources) records.push_back(build(source));
  return records;
}

}  // namespace yard
