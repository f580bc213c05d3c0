#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yard {

/// One row of cells, by position.
struct CsvLine {
  /// Where it starts in the source, from 1.
  int line = 0;
  std::vector<std::string> cells;

  /// Empty beyond the row's end.
  std::string_view Cell(size_t column) const {
    return column < cells.size() ? std::string_view(cells[column]) : std::string_view();
  }
};

using CsvLines = std::vector<CsvLine>;

/// Rows under a header that names fields in snake case.
class CsvSheet {
 public:
  /// Throws a `CsvError` for a header cell that is not lower case or that repeats a field.
  explicit CsvSheet(CsvLines rows);

  /// "damage_skill" gives "damageSkill".
  static std::string ConvertSnakeCaseToCamelCase(std::string_view name);

  /// The header is row 0.
  const CsvLines& Rows() const { return rows; }
  std::optional<size_t> FindColumn(std::string_view field) const;
  /// Throws a `CsvError` when the header lacks the field.
  size_t Column(std::string_view field) const;

  /// The rows, from `first` on, that each start one element of the list that a record owns.
  std::vector<size_t> ElementRows(size_t first, size_t objectColumn, size_t parentColumn) const;

 private:
  CsvLines rows;
  std::map<std::string, size_t, std::less<>> columns;
};

}  // namespace yard
