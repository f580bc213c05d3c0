#pragma once

#include <map>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "localization/CultureInfo.h"

namespace yard {

/// Which culture goes with which device language.
class Locale {
 public:
  /// English.
  static CultureInfo DefaultCultureInfo() { return {"en"}; }
  static CultureInfo GetCultureInfo() { return DefaultCultureInfo(); }

  /// Every language but `Unknown`. The game has texts for only some of them.
  static const std::map<SystemLanguage, CultureInfo>& Languages();
  static std::vector<SystemLanguage> SupportLanguages();
  static bool IsSupportLanguage(SystemLanguage language) { return Languages().contains(language); }

  /// Warns and gives `defaultValue` for a language that has no culture.
  static CultureInfo GetCultureInfoByLanguage(
      SystemLanguage language, const CultureInfo& defaultValue = DefaultCultureInfo());
};

}  // namespace yard
