/*
 * Cuts a table's rows into runs that share a tag, and reads the number out of a file name. Both
 * public groupings use one template and differ only in how a tag is read, as trimmed text or as an
 * integer.
 */
#include "data/import/CSVHelper.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"

namespace yard {
namespace {

template <class ReadTag>
std::vector<CsvRows> Group(const CsvRows& rows, std::string_view column, ReadTag readTag) {
  // Starting with one group gives rows above the first tag a place, together with that tag's rows.
  // It also means that empty input yields one empty group, not none.
  std::vector<CsvRows> groups(1);
  std::optional<std::invoke_result_t<ReadTag, const CsvRow&>> currentTag;
  for (const CsvRow& row : rows) {
    if (row.Has(column) && !Trim(row.Text(column)).empty()) {
      const auto tag = readTag(row);
      // Only the tag just above is compared: the tags 1, blank, 1, 2, 1 make three groups, of
      // three, one and one rows.
      if (currentTag && tag != *currentTag) groups.emplace_back();
      currentTag = tag;
    }
    groups.back().push_back(row);
  }
  if (!currentTag) LogWarning("Load Group csv count = 0");
  return groups;
}

}  // namespace

std::vector<CsvRows> CSVHelper::GetListGroupCSV(const CsvRows& rows,
                                                std::string_view tagSeparator) {
  return Group(rows, tagSeparator, [&](const CsvRow& row) { return Trim(row.Text(tagSeparator)); });
}

std::vector<CsvRows> CSVHelper::getListGroupCSV(const CsvRows& rows,
                                                std::string_view tagSeparator) {
  return Group(rows, tagSeparator, [&](const CsvRow& row) { return row.Int(tagSeparator); });
}

int CSVHelper::GetIdFromFileName(std::string_view fileName) {
  if (const size_t mark = fileName.find('_'); mark != std::string_view::npos) {
    const std::string_view rest = fileName.substr(mark + 1);
    // Only the piece after the first "_" is tried, so "stage_a_12.csv" throws. Pass a bare file
    // name, since an underscore in a folder name would be taken first.
    if (const auto id = ParseNumber<int>(rest.substr(0, rest.find_first_of("_.")))) return *id;
  }
  throw std::invalid_argument("No id in the file name " + std::string(fileName));
}

}  // namespace yard
