/*
 * Runs the gallery's shots, scenery aside, in each supported language and fails on missing texts,
 * missing glyphs or labels that overflow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localization/Language.h"
#include "playtest/gallery/Gallery.h"

namespace yard {

// GoogleTest finds this through the argument's namespace, so it stands outside the unnamed one;
// the prefix ends up in the test's name.
void PrintTo(const Language& language, std::ostream* out) { *out << language.prefix; }

namespace {

using testing::IsEmpty;

/// They take time, and have no text that the other shots lack.
const std::set<std::string_view> kSceneryShots{"home", "home-night", "loading", "maps", "sheets"};

class EveryLanguageTest : public testing::TestWithParam<Language> {};

TEST_P(EveryLanguageTest, EveryLabelComesOutWhole) {
  // Shared by the galleries, so one failure lists the faults of the whole language.
  Gallery::Faults faults;
  for (const auto& [name, shot] : Shot::All()) {
    if (kSceneryShots.contains(name)) continue;
    Gallery gallery({.language = GetParam().systemLanguage}, 1, faults);
    shot.function(gallery);
  }
  EXPECT_THAT(faults.missingTexts, IsEmpty());
  EXPECT_THAT(faults.missingGlyphs, IsEmpty());
  EXPECT_THAT(faults.overflowingLabels, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryLanguageTest, testing::ValuesIn(SupportedLanguages()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace yard
