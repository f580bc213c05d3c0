#pragma once

#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace yard {

/// One language that the game is translated into.
struct Language {
  /// Its texts are in assets/texts/<prefix>.csv.
  std::string prefix;
  /// In that language.
  std::string name;
  SystemLanguage systemLanguage = SystemLanguage::English;
};

/// In the order of their buttons.
std::vector<Language> SupportedLanguages();

}  // namespace yard
