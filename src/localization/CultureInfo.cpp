/*
 * Applies ICU's rules for one language tag to letter case and numbers. Apart from FolderName, each
 * method builds a locale from the tag, works on ICU's UTF-16 strings and returns UTF-8. A tag that
 * ICU rejects ends in a runtime_error that names the culture.
 */
#include "localization/CultureInfo.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <stdexcept>

#include "data/import/CellText.h"

namespace yard {
namespace {

void Check(UErrorCode status, const CultureInfo& culture) {
  // ICU's warnings do not count as failures, so they pass.
  if (U_FAILURE(status)) {
    throw std::runtime_error(fmt::format("Culture \"{}\": {}", culture.name, u_errorName(status)));
  }
}

icu::Locale LocaleOf(const CultureInfo& culture) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(culture.name, status);
  Check(status, culture);
  return locale;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  text.toUTF8String(bytes);
  return bytes;
}

std::string FormatNumber(const CultureInfo& culture, float number,
                         const icu::number::Precision& precision) {
  // One status serves the whole chain: ICU calls do nothing once it holds a failure, so a single
  // check at the end covers both steps. Ties round away from zero, so 0.25 in tenths gives 0.3,
  // where ICU's default would give 0.2.
  UErrorCode status = U_ZERO_ERROR;
  // Handed over as digits: widened to a double, 0.1f would grow a tail of false decimals.
  const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(LocaleOf(culture))
                                      .precision(precision)
                                      .roundingMode(UNUM_ROUND_HALFUP)
                                      .grouping(UNUM_GROUPING_OFF)
                                      .formatDecimal(fmt::format("{}", number), status)
                                      .toString(status);
  Check(status, culture);
  return ToUtf8(text);
}

}  // namespace

std::string CultureInfo::FolderName() const {
  std::string folder = AsciiLower(name);
  std::erase(folder, '-');
  return folder;
}

std::string CultureInfo::ToUpper(std::string_view text) const {
  // The locale matters: in Turkish, "i" becomes "İ".
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(*this)));
}

std::string CultureInfo::ToLower(std::string_view text) const {
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(LocaleOf(*this)));
}

std::string CultureInfo::ToTitle(std::string_view text) const {
  // Null lets ICU find words by the locale's own rules. The other letters become small: "NO ADS"
  // gives "No Ads".
  return ToUtf8(icu::UnicodeString::fromUTF8(text).toTitle(nullptr, LocaleOf(*this)));
}

std::string CultureInfo::Format(float number) const {
  // No rounding here, so the digits stay as they were handed over: 1234.5 is "1234,5" in German.
  return FormatNumber(*this, number, icu::number::Precision::unlimited());
}

std::string CultureInfo::FormatTenths(float number) const {
  // 2.96 gives "3", and 2.04 gives "2".
  return FormatNumber(*this, number, icu::number::Precision::maxFraction(1));
}

}  // namespace yard
