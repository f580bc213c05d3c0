/*
 * Lists the game's languages, tying the prefix of each one's text file to its own name for itself
 * and to a device language.
 */
#include "localization/Language.h"

namespace yard {

// Each prefix equals the FolderName of the culture that Locale::Languages has for the same system
// language, as "zhcn" does for "zh-CN". Each call builds a new list, which the caller owns.
std::vector<Language> SupportedLanguages() {
  return {
      {"en", "English", SystemLanguage::English},
      {"vi", "Tiếng Việt", SystemLanguage::Vietnamese},
      {"pt", "Português", SystemLanguage::Portuguese},
      {"th", "ไทย", SystemLanguage::Thai},
      {"zhcn", "简体中文", SystemLanguage::ChineseSimplified},
      {"ko", "한국어", SystemLanguage::Korean},
      {"ja", "日本語", SystemLanguage::Japanese},
      {"de", "Deutsch", SystemLanguage::German},
      {"it", "Italia", SystemLanguage::Italian},
      {"es", "Español", SystemLanguage::Spanish},
      {"id", "Indonesia", SystemLanguage::Indonesian},
      {"ru", "Русский", SystemLanguage::Russian},
      {"fr", "Français", SystemLanguage::French},
      {"tr", "Türkiye", SystemLanguage::Turkish},
      {"pl", "Język polski", SystemLanguage::Polish},
      {"nl", "Nederlands", SystemLanguage::Dutch},
      {"zhtw", "繁體中文", SystemLanguage::ChineseTraditional},
  };
}

}  // namespace yard
