/*
 * Gives typed access to a row's cells. Each reader fetches the text, parses it and passes the
 * optional result to `Parsed`, which throws with the line and column when it is empty.
 */
#include "data/import/CsvRow.h"

#include <fmt/core.h>

#include "data/import/CsvError.h"

namespace yard {

const std::string& CsvRow::Text(std::string_view column) const {
  const auto cell = cells.find(column);
  if (cell == cells.end()) throw CsvError(line, column, "the column is missing");
  return cell->second;
}

int CsvRow::Int(std::string_view column) const {
  // An empty cell is rejected like any other bad text, and so is "12.5"; callers with optional
  // columns must check first.
  return Parsed(ParseNumber<int>(Text(column)), column, "a 32-bit whole number");
}

float CsvRow::Float(std::string_view column) const {
  return Parsed(ParseNumber<float>(Text(column)), column, "a number");
}

bool CsvRow::Bool(std::string_view column) const {
  return Parsed(ParseBool(Text(column)), column, "True or False");
}

BaseItem CsvRow::Item(std::string_view typeColumn, std::string_view idColumn,
                      LetterCase letterCase) const {
  // Braces evaluate from left to right, so with several bad cells the type is reported first.
  return {Enum<ItemType>(typeColumn, letterCase), Int(idColumn), Int("number")};
}

void CsvRow::Reject(std::string_view column, std::string_view expected) const {
  throw CsvError(line, column, fmt::format("\"{}\" is not {}", Text(column), expected));
}

const CsvRow& FirstRow(const CsvRows& rows, std::string_view column) {
  if (rows.empty()) throw CsvError(1, column, "no row follows the header");
  return rows.front();
}

}  // namespace yard
