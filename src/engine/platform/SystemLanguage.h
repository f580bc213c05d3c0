#pragma once

#include <string_view>

#include "engine/base/Describe.h"

namespace yard {

/// The languages a device can be set to. The names are stored in the player's settings.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan,
                        Chinese, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French,
                        German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
                        Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
                        Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
                        Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown)

/// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace yard
