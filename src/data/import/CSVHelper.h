#pragma once

#include <string_view>
#include <vector>

#include "data/import/CsvRow.h"

namespace yard {

/// Gathers consecutive rows into the groups from which nested records are built.
class CSVHelper {
 public:
  /// A group starts where the cell in the column `tagSeparator` changes; a row with none continues
  /// the group above it. When no row has a tag, all rows make one group.
  static std::vector<CsvRows> GetListGroupCSV(const CsvRows& rows, std::string_view tagSeparator);
  /// The same with tags that are integers, so that "1" and "01" are one tag.
  static std::vector<CsvRows> getListGroupCSV(const CsvRows& rows, std::string_view tagSeparator);

  /// The integer after the first "_": 12 for "stage_12.csv". Throws when there is none.
  static int GetIdFromFileName(std::string_view fileName);
};

}  // namespace yard
