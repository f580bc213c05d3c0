/*
 * Maps the header's snake case names to column positions under the camel case names of record
 * fields, and finds which rows start the elements of nested lists. The constructor builds the
 * whole map, so faults in the header surface before a record is read.
 */
#include "data/csvtools/CsvSheet.h"

#include <cctype>
#include <utility>

#include "data/import/CellText.h"
#include "data/import/CsvError.h"

namespace yard {

CsvSheet::CsvSheet(CsvLines rows) : rows(std::move(rows)) {
  if (this->rows.empty()) return;
  const CsvLine& header = this->rows.front();
  for (size_t index = 0; index < header.cells.size(); ++index) {
    const std::string& cell = header.cells[index];
    if (cell != AsciiLower(cell)) throw CsvError(header.line, cell, "Key is not valid: " + cell);
    // Duplicates are judged after conversion: "a_b" and "a__b" both become "aB" and clash, as do
    // two empty header cells.
    if (!columns.emplace(ConvertSnakeCaseToCamelCase(cell), index).second) {
      throw CsvError(header.line, cell, "Key is duplicate: " + cell);
    }
  }
}

std::string CsvSheet::ConvertSnakeCaseToCamelCase(std::string_view name) {
  std::string field;
  bool startsWord = false;
  for (const char letter : name) {
    if (letter == '_') {
      // A leading underscore does not start a word: "_id" gives "id", not "Id".
      startsWord = !field.empty();
      continue;
    }
    field +=
        startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    startsWord = false;
  }
  return field;
}

std::optional<size_t> CsvSheet::FindColumn(std::string_view field) const {
  const auto found = columns.find(field);
  if (found == columns.end()) return std::nullopt;
  return found->second;
}

size_t CsvSheet::Column(std::string_view field) const {
  if (const auto column = FindColumn(field)) return *column;
  throw CsvError(rows.at(0).line, field, "Key is not exist: " + std::string(field));
}

std::vector<size_t> CsvSheet::ElementRows(size_t first, size_t objectColumn,
                                          size_t parentColumn) const {
  std::vector<size_t> starts;
  for (size_t row = first; row < rows.size(); ++row) {
    if (rows[row].Cell(objectColumn).empty()) continue;
    // A later row that fills both columns ends the scan; row `first` is the owner itself and must
    // not. With object column 2, parent column 0 and `first` 1, where rows 1 and 3 fill both and
    // row 2 only the object, the result is 1 and 2. Equal columns mean the top level, where there
    // is no owner to stop at.
    const bool startsNextParent =
        objectColumn != parentColumn && row > first && !rows[row].Cell(parentColumn).empty();
    if (startsNextParent) break;
    starts.push_back(row);
  }
  return starts;
}

}  // namespace yard
