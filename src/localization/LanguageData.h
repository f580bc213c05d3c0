#pragma once

#include <string>
#include <string_view>

#include "data/SerializableDictionary.h"
#include "engine/base/Describe.h"
#include "localization/CultureInfo.h"

namespace yard {

class Resources;

/// The category that holds all of the game's texts.
inline constexpr std::string_view kTextCategory = "localize";

/// The texts of one category in one culture, by key.
struct LanguageData {
  static constexpr std::string_view kFolder = "texts";

  /// "Localization/zhtw/localize", for example.
  static std::string Path(const CultureInfo& culture, std::string_view category);
  static LanguageData Load(Resources& resources, std::string_view path);

  /// Null for a key without a text.
  const std::string* Find(std::string_view key) const;

  StringStringDictionary data;
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (data))

}  // namespace yard
