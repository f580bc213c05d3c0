/*
 * Bakes small CSV tables into a temporary content folder and reads them back through a World,
 * checking lookups, changes of culture, fallbacks and the faults that baking refuses. The fixture
 * bakes an English and a Traditional Chinese table before a test begins, and collects log lines in
 * `logged`, which some tests compare in full. The test of faulty tables adds a German file and
 * bakes again. The culture test at the end needs no files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/tables/BakeTexts.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "localization/Locale.h"
#include "localization/Localization.h"
#include "localization/R.h"
#include "playtest/harness/TemporaryFolder.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

class LocalizationTest : public testing::Test {
 protected:
  LocalizationTest() {
    // Between them the tables have a byte order mark, a quoted comma, both kinds of line end, and
    // rows and placeholders in different orders.
    folder.Write("assets/texts/en.csv", "\xEF\xBB\xBFkey,text\nplay,Play\nscore,\"{0}, {1}\"\n");
    folder.Write("assets/texts/zhtw.csv", "key,text\r\nscore,{1} {0}\r\nplay,開始\r\n");
    Bake();
  }

  void Bake(const std::vector<Language>& required = {}) const {
    BakeTexts(folder.Path() / "assets", folder.Path() / "content", required);
  }

  TemporaryFolder folder;
  Resources resources{(folder.Path() / "content").string()};
  World world{resources, 1};
  Localization& localization = Localization::Current();
  std::vector<std::string> logged;
  // Declared after `logged`, which it writes to, so that the vector is built first and destroyed
  // last.
  LogListener listener{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(LocalizationTest, TextsFollowTheCultureOfTheirOwnWorld) {
  EXPECT_EQ(localization.Get("localize", "score"), "{0}, {1}");
  localization.SetLocalCultureInfo(
      Locale::GetCultureInfoByLanguage(SystemLanguage::ChineseTraditional));
  EXPECT_EQ(R::localize::Play(), "開始");
  EXPECT_THAT(logged, ElementsAre("language: zh-TW"));
  EXPECT_THAT(folder.Read("content/texts/Localization/zhtw/localize.json"), HasSubstr("開始"));

  // The newer world starts in English again, though `world` is still alive with Chinese set.
  const World next(resources, 2);
  EXPECT_EQ(Localized("play"), "Play");
}

TEST_F(LocalizationTest, OnlyARealChangeEmptiesTheCacheAndIsAnnounced) {
  std::vector<std::string> heard;
  // The handler already gets the new language's text, so the cache is emptied before the news goes
  // out. What it throws doesn't leave SetLocalCultureInfo.
  localization.cultureInfoChanged.emplace_back([&](Localization& sender) {
    heard.push_back(sender.Get("localize", "play"));
    throw std::runtime_error("dropped");
  });
  Localized("play");
  // Neither call changes anything, as the culture is English already: the loaded table stays and
  // nothing is logged.
  localization.SetLocalCultureInfo(std::nullopt);
  localization.SetLocalCultureInfo(CultureInfo{"en"});
  EXPECT_TRUE(localization.localizeProvider.IsContain("localize"));
  EXPECT_THAT(logged, IsEmpty());

  localization.SetLocalCultureInfo(CultureInfo{"zh-TW"});
  EXPECT_THAT(heard, ElementsAre("開始"));
}

TEST_F(LocalizationTest, AMissingKeyOrTableGivesAnEmptyText) {
  EXPECT_EQ(Localized("quit"), "");
  // No table was baked for this culture, and its texts don't fall back to English.
  localization.SetLocalCultureInfo(CultureInfo{"fo"});
  EXPECT_EQ(Localized("play"), "");
  EXPECT_THAT(logged, ElementsAre(StartsWith("Key is not exist: localize-quit "), "language: fo",
                                  StartsWith("Key is not exist: localize-play ")));

  const LocalizeProvider& provider = localization.localizeProvider;
  EXPECT_TRUE(provider.HasKey("localize", "play"));
  EXPECT_FALSE(provider.HasKey("localize", "quit"));
  // The lookups above have loaded this category, and loading it again throws.
  EXPECT_THAT([&] { provider.Load("localize"); },
              ThrowsMessage<std::exception>("category is exist: localize"));
  EXPECT_THAT([&] { localization.Get("", "play"); },
              ThrowsMessage<std::exception>("category is empty"));
}

TEST_F(LocalizationTest, ALanguageWithoutACultureFallsBack) {
  EXPECT_EQ(Locale::SupportLanguages().size(), 42U);
  EXPECT_EQ(Locale::GetCultureInfoByLanguage(SystemLanguage::Unknown).name, "en");
  // 99 matches no supported language, so the second argument is used instead of English.
  EXPECT_EQ(Locale::GetCultureInfoByLanguage(static_cast<SystemLanguage>(99), {"de"}).name, "de");
  EXPECT_THAT(logged, ElementsAre("The system language of this application is Unknown",
                                  "The system language of this application cannot be found!"));
}

TEST_F(LocalizationTest, BakingRefusesAFaultyTranslationAndWritesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"play,Los\n", R"(line 2, column "key": missing: score)"},
      {"play,Los\nscore,{0} {1}\nquit,Ende\n", R"(line 4, column "key": English has no "quit")"},
      {"play,Los\nscore,{0} {0}\n", R"(line 3, column "text": the placeholders differ)"},
      {"play,Los {\n", R"(line 2, column "text": a brace)"},
      // A width would have the game fill a billion spaces.
      {"play,Los\nscore,{0:1000000000} {1}\n",
       R"(line 3, column "text": a brace must belong to a placeholder, {0} to {9}, in the text of "score")"},
      {"play,Los\nscore,{0} {2}\n",
       R"(line 3, column "text": the placeholders differ from "{0}, {1}", English's text of "score")"},
      {"play,Los, los\n", R"(line 2, column "text": a text with a comma)"},
      {"play,\n", R"(line 2, column "text": is empty)"},
      {"play,L\xF6s\n", R"(line 2, column "text": the text is not UTF-8)"},
      {"play,Los\n\nplay,Start\n", R"(line 4, column "key": "play" is there twice)"},
  };
  for (const auto& [rows, fault] : cases) {
    folder.Write("assets/texts/de.csv", std::string("key,text\n") + rows);
    EXPECT_THAT([&] { Bake(); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::string("de.csv, ") + fault)));
  }
  // The refused bakes have left no German folder, and the English text baked earlier still reads
  // back.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "content/texts/Localization/de"));
  EXPECT_EQ(Localized("play"), "Play");
}

TEST_F(LocalizationTest, BakingRefusesASupportedLanguageWithoutTexts) {
  EXPECT_THAT([&] { Bake(SupportedLanguages()); },
              ThrowsMessage<std::runtime_error>(HasSubstr("vi.csv: is missing")));
}

TEST(CultureInfo, CaseAndNumbersFollowTheCulture) {
  const CultureInfo english{"en"};
  const CultureInfo turkish{"tr"};
  EXPECT_EQ(english.ToUpper("piñata straße"), "PIÑATA STRASSE");
  EXPECT_EQ(turkish.ToUpper("indir"), "İNDİR");
  EXPECT_EQ(turkish.ToLower("ILIK"), "ılık");
  EXPECT_EQ(english.ToTitle("best ROUND"), "Best Round");

  EXPECT_EQ(english.FormatTenths(12.3f), "12.3");
  // Rounds to 10000.0, and a tenth of zero is dropped.
  EXPECT_EQ(english.FormatTenths(9999.96f), "10000");
  // 0.25 is exact in binary, so this shows that a half is rounded up.
  EXPECT_EQ(turkish.FormatTenths(0.25f), "0,3");
  EXPECT_EQ(english.Format(9999), "9999");
  EXPECT_EQ(turkish.Format(9999.1f), "9999,1");
}

}  // namespace
}  // namespace yard
