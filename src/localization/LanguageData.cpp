/*
 * Builds the path of a text table, loads it and looks up its keys.
 */
#include "localization/LanguageData.h"

#include "engine/content/Resources.h"

namespace yard {

std::string LanguageData::Path(const CultureInfo& culture, std::string_view category) {
  return "Localization/" + culture.FolderName() + "/" + std::string(category);
}

LanguageData LanguageData::Load(Resources& resources, std::string_view path) {
  auto table = resources.ReadFile<LanguageData>(kFolder, path);
  table.data.AfterLoad();
  return table;
}

// The pointer leads into this table and must not outlive it. A key whose text is empty still gives
// a pointer, not null.
const std::string* LanguageData::Find(std::string_view key) const {
  const auto found = data.entries.find(key);
  return found == data.entries.end() ? nullptr : &found->second;
}

}  // namespace yard
