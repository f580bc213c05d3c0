#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "data/import/CsvRow.h"

// What a table's check is written with. Each throws a `CsvError` at the offending cell.

namespace yard {

void Expect(bool holds, const CsvRow& row, std::string_view column, std::string_view problem);

/// A whole number from `min` to `max`.
void ExpectWithin(const CsvRow& row, std::string_view column, int min,
                  int max = std::numeric_limits<int>::max());
void ExpectNotNegative(const CsvRow& row, std::string_view column);
/// For rows that a draw chooses between: no weight is negative, and not all are 0.
void ExpectWeights(const CsvRows& rows, std::string_view column);

/// At least one row, and `column` counts them from `first`.
void ExpectNumbered(const CsvRows& rows, std::string_view column, int first = 0);
/// Exactly `count` rows. The fault is laid on `column` of the last.
void ExpectCount(const CsvRows& rows, std::string_view column, size_t count);

/// The first row of each group by `column`: the one with the record's own fields.
CsvRows GroupHeads(const CsvRows& rows, std::string_view column);

}  // namespace yard
