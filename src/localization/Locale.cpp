/*
 * Turns a device language into a culture through one fixed table. The list of languages, the test
 * for support and the lookup all read that table, so a new entry there reaches all three. A
 * language without an entry costs a warning and falls back to the caller's default.
 */
#include "localization/Locale.h"

#include "engine/base/Log.h"

namespace yard {

const std::map<SystemLanguage, CultureInfo>& Locale::Languages() {
  using enum SystemLanguage;
  // Built on the first call and shared from then on, so the reference stays valid. Two languages
  // may share a culture, as Chinese and ChineseSimplified do, so a culture does not lead back to a
  // single language.
  static const std::map<SystemLanguage, CultureInfo> kLanguages = {
      {Afrikaans, {"af"}},
      {Arabic, {"ar"}},
      {Basque, {"eu"}},
      {Belarusian, {"be"}},
      {Bulgarian, {"bg"}},
      {Catalan, {"ca"}},
      {Chinese, {"zh-CN"}},
      {Czech, {"cs"}},
      {Danish, {"da"}},
      {Dutch, {"nl"}},
      {English, {"en"}},
      {Estonian, {"et"}},
      {Faroese, {"fo"}},
      {Finnish, {"fi"}},
      {French, {"fr"}},
      {German, {"de"}},
      {Greek, {"el"}},
      {Hebrew, {"he"}},
      {Hungarian, {"hu"}},
      {Icelandic, {"is"}},
      {Indonesian, {"id"}},
      {Italian, {"it"}},
      {Japanese, {"ja"}},
      {Korean, {"ko"}},
      {Latvian, {"lv"}},
      {Lithuanian, {"lt"}},
      {Norwegian, {"no"}},
      {Polish, {"pl"}},
      {Portuguese, {"pt"}},
      {Romanian, {"ro"}},
      {Russian, {"ru"}},
      {SerboCroatian, {"hr"}},
      {Slovak, {"sk"}},
      {Slovenian, {"sl"}},
      {Spanish, {"es"}},
      {Swedish, {"sv"}},
      {Thai, {"th"}},
      {Turkish, {"tr"}},
      {Ukrainian, {"uk"}},
      {Vietnamese, {"vi"}},
      {ChineseSimplified, {"zh-CN"}},
      {ChineseTraditional, {"zh-TW"}},
  };
  return kLanguages;
}

std::vector<SystemLanguage> Locale::SupportLanguages() {
  std::vector<SystemLanguage> languages;
  // A map runs in key order, so the result follows the values of the enum and not the order of the
  // entries above.
  for (const auto& [language, culture] : Languages()) languages.push_back(language);
  return languages;
}

CultureInfo Locale::GetCultureInfoByLanguage(SystemLanguage language,
                                             const CultureInfo& defaultValue) {
  // Tested first because `at` throws for a missing key.
  if (IsSupportLanguage(language)) return Languages().at(language);
  // `Unknown` has no entry, so it always gets this far.
  if (language == SystemLanguage::Unknown) {
    LogWarning("The system language of this application is Unknown");
  } else {
    LogWarning("The system language of this application cannot be found!");
  }
  // Returned as a copy, since the default argument is a temporary that ends with the call.
  return defaultValue;
}

}  // namespace yard
