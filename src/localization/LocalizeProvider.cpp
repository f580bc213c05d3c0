/*
 * Finds texts through a cache of tables by category. The cache does not record its culture, so it
 * must be cleared when the culture changes, as Localization does before it sets the new one.
 */
#include "localization/LocalizeProvider.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "localization/Locale.h"
#include "localization/Localization.h"

namespace yard {

std::string LocalizeProvider::Get(std::string_view category, std::string_view key) {
  auto cached = data.find(category);
  // Load runs before the entry exists, as it throws for a cached category. A null result is stored
  // too, so a missing table is looked for once until the cache is cleared.
  if (cached == data.end()) cached = data.emplace(category, Load(category)).first;
  const LanguageData* table = cached->second;
  if (const std::string* text = table ? table->Find(key) : nullptr) return *text;
  LogMessage("Key is not exist: {0}-{1} {2}", category, key,
             table ? "no such key" : "no such table");
  return {};
}

const LanguageData* LocalizeProvider::Load(std::string_view category) const {
  if (category.empty()) throw std::invalid_argument("category is empty");
  if (IsContain(category)) {
    throw std::invalid_argument("category is exist: " + std::string(category));
  }
  return resources.TryLoad<LanguageData>(
      LanguageData::Path(localization.LocalCultureInfo(), category));
}

bool LocalizeProvider::HasKey(std::string_view category, std::string_view key) const {
  // Goes around the cache, which holds the current culture's tables and not always English ones.
  const auto* english =
      resources.TryLoad<LanguageData>(LanguageData::Path(Locale::DefaultCultureInfo(), category));
  return english != nullptr && english->Find(key) != nullptr;
}

}  // namespace yard
