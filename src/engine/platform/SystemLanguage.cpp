/*
 * Turns a locale name, as a system writes it, into a SystemLanguage by looking it up in a fixed
 * table. The name is cut down first to its language and territory, then to its language alone, and
 * the table is walked from the top with both forms at once. The first entry that equals either
 * form decides, so the order of the entries is part of the result. Nothing is kept between calls,
 * and a name without an entry gives Unknown rather than an error.
 */
#include "engine/platform/SystemLanguage.h"

#include <utility>

namespace yard {
namespace {

using enum SystemLanguage;

/// The first match counts, so a territory comes before its bare language.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {{"af", Afrikaans},
                                                                    {"ar", Arabic},
                                                                    {"be", Belarusian},
                                                                    {"bg", Bulgarian},
                                                                    {"bs", SerboCroatian},
                                                                    {"C", English},
                                                                    {"ca", Catalan},
                                                                    {"cs", Czech},
                                                                    {"da", Danish},
                                                                    {"de", German},
                                                                    {"el", Greek},
                                                                    {"en", English},
                                                                    {"es", Spanish},
                                                                    {"et", Estonian},
                                                                    {"eu", Basque},
                                                                    {"fi", Finnish},
                                                                    {"fo", Faroese},
                                                                    {"fr", French},
                                                                    {"he", Hebrew},
                                                                    {"hr", SerboCroatian},
                                                                    {"hu", Hungarian},
                                                                    {"id", Indonesian},
                                                                    {"is", Icelandic},
                                                                    {"it", Italian},
                                                                    {"ja", Japanese},
                                                                    {"ko", Korean},
                                                                    {"lt", Lithuanian},
                                                                    {"lv", Latvian},
                                                                    {"nb", Norwegian},
                                                                    {"nl", Dutch},
                                                                    {"nn", Norwegian},
                                                                    {"no", Norwegian},
                                                                    {"pl", Polish},
                                                                    {"POSIX", English},
                                                                    {"pt", Portuguese},
                                                                    {"ro", Romanian},
                                                                    {"ru", Russian},
                                                                    {"sk", Slovak},
                                                                    {"sl", Slovenian},
                                                                    {"sr", SerboCroatian},
                                                                    {"sv", Swedish},
                                                                    {"th", Thai},
                                                                    {"tr", Turkish},
                                                                    {"uk", Ukrainian},
                                                                    {"vi", Vietnamese},
                                                                    {"zh_HK", ChineseTraditional},
                                                                    {"zh_MO", ChineseTraditional},
                                                                    {"zh_TW", ChineseTraditional},
                                                                    {"zh", ChineseSimplified}};

}  // namespace

// Names are matched exactly, case and underscore included: "en_US" is English, while "EN" and
// "en-US" find no entry.
SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Cuts at the encoding or the modifier, whichever comes first: "sr_RS@latin" leaves "sr_RS", and
  // "C.UTF-8" leaves "C". With neither mark the search gives npos, and substr then keeps the whole
  // name.
  const std::string_view withTerritory = locale.substr(0, locale.find_first_of(".@"));
  // Without an underscore this equals the form above, so "de" is simply compared twice.
  const std::string_view bare = withTerritory.substr(0, withTerritory.find('_'));
  // For "zh_TW" the walk stops at the entry of that name before it reaches "zh", which the bare
  // form would match. "zh_CN" has no entry of its own and goes on to "zh", ChineseSimplified. A
  // new territory must likewise stand above its bare language.
  for (const auto& [name, language] : kLocales) {
    // Whole names are compared, not beginnings, so "fil_PH" is not taken for "fi".
    if (name == withTerritory || name == bare) return language;
  }
  // Also the answer to an empty name, since no entry is empty.
  return Unknown;
}

}  // namespace yard
