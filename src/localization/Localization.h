#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/CultureInfo.h"
#include "localization/LocalizeProvider.h"

namespace yard {

class World;

/// The current culture, English at first, and the lookup of texts in it.
class Localization {
 public:
  explicit Localization(World& world);
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  /// That of the running game.
  static Localization& Current();

  const CultureInfo& LocalCultureInfo() const { return cultureInfo; }
  /// Does nothing when given none, or the culture it already has.
  void SetLocalCultureInfo(std::optional<CultureInfo> culture);

  /// Empty when there is no such text.
  std::string Get(std::string_view category, std::string_view key) {
    return localizeProvider.Get(category, key);
  }

  LocalizeProvider localizeProvider;
  /// Called after a change of culture. What one of them throws is dropped.
  std::vector<std::function<void(Localization&)>> cultureInfoChanged;

 private:
  CultureInfo cultureInfo;
};

/// One of the game's texts in the current language.
inline std::string Localized(std::string_view key) {
  return Localization::Current().Get(kTextCategory, key);
}

}  // namespace yard
