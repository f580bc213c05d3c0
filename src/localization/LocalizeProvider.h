#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "localization/LanguageData.h"

namespace yard {

class Localization;

/// The text tables of the current culture, each loaded when its category is first asked for.
class LocalizeProvider {
 public:
  LocalizeProvider(const Localization& localization, Resources& resources)
      : localization(localization), resources(resources) {}

  /// Logs a message and gives an empty text when the table or the key is missing.
  std::string Get(std::string_view category, std::string_view key);
  /// Null when the culture has no such table. Throws for a category that is empty or cached.
  const LanguageData* Load(std::string_view category) const;

  /// Whether English, and so every culture, has this text. For checking content.
  bool HasKey(std::string_view category, std::string_view key) const;

  bool IsContain(std::string_view category) const { return data.contains(category); }
  void ClearData() { data.clear(); }

 private:
  const Localization& localization;
  Resources& resources;
  /// A missing table is remembered as null.
  std::map<std::string, const LanguageData*, std::less<>> data;
};

}  // namespace yard
