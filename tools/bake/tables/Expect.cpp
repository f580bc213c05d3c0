/*
 * Supplies the rules that table checks are built from. A broken rule ends in a CsvError that
 * carries a line and a column. Most rules report through Expect, but ExpectCount throws for itself
 * because it may have no row to point at.
 */
#include "bake/tables/Expect.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/import/CSVHelper.h"
#include "data/import/CsvError.h"

namespace yard {

void Expect(bool holds, const CsvRow& row, std::string_view column, std::string_view problem) {
  if (!holds) throw CsvError(row.line, column, problem);
}

void ExpectWithin(const CsvRow& row, std::string_view column, int min, int max) {
  const int value = row.Int(column);
  Expect(value >= min, row, column, fmt::format("must be at least {}", min));
  Expect(value <= max, row, column, fmt::format("must be at most {}", max));
}

void ExpectNotNegative(const CsvRow& row, std::string_view column) {
  Expect(row.Float(column) >= 0, row, column, "must not be negative");
}

void ExpectWeights(const CsvRows& rows, std::string_view column) {
  for (const CsvRow& row : rows) ExpectNotNegative(row, column);
  // FirstRow is evaluated even when the weights are good, so an empty table fails here too.
  // Weights of 0, 3, 1 pass; 0, 0 do not.
  Expect(std::ranges::any_of(rows, [&](const CsvRow& row) { return row.Float(column) > 0; }),
         FirstRow(rows, column), column, "all of the weights are 0");
}

void ExpectNumbered(const CsvRows& rows, std::string_view column, int first) {
  // Called only to refuse an empty table, which the loop would let through.
  FirstRow(rows, column);
  int expected = first;
  for (const CsvRow& row : rows) {
    Expect(row.Int(column) == expected, row, column,
           fmt::format("must be {}, by its position", expected));
    ++expected;
  }
}

void ExpectCount(const CsvRows& rows, std::string_view column, size_t count) {
  if (rows.size() == count) return;
  throw CsvError(rows.empty() ? 1 : rows.back().line, column,
                 fmt::format("there must be {} of these, not {}", count, rows.size()));
}

CsvRows GroupHeads(const CsvRows& rows, std::string_view column) {
  return BuildEach(CSVHelper::GetListGroupCSV(rows, column),
                   [&](const CsvRows& group) { return FirstRow(group, column); });
}

}  // namespace yard
