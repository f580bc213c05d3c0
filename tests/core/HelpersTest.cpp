/*
 * Checks the small helpers for number text, weighted and distinct random picks, name conversion
 * and delayed calls. The random ones are judged over many draws, and the delayed calls are tested
 * by running the world with its time scale at zero and then at one.
 */
#include <set>

#include "core/Extensions.h"
#include "core/Helpers.h"
#include "localization/Localization.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

using HelpersTest = WorldTest;

TEST_F(HelpersTest, AmountsAreCutToATenthOfTheirUnit) {
  // Digits are cut and not rounded: 999,999 stays "999.9K", and 1,050,000 is 1.05 million, cut to
  // 1.0 and written "1M". Units start at 10,000, so 9999.5 is printed whole.
  const std::pair<float, const char*> cases[] = {
      {0, "0"},          {9999, "9999"},      {9999.5f, "9999.5"}, {10'000, "10K"},
      {12'399, "12.3K"}, {999'999, "999.9K"}, {1'050'000, "1M"},   {123'456'789.f, "123.4M"},
      {2.5e9f, "2.5B"},  {1e12f, "1T"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(Helpers::ConvertKMT(amount), text);
  EXPECT_EQ(Helpers::ConvertKMT(INT64_MAX), "9223372T");

  // The decimal sign follows the current culture, here a comma.
  Localization::Current().SetLocalCultureInfo(CultureInfo{"de"});
  EXPECT_EQ(Helpers::ConvertKMT(12'345), "12,3K");
}

TEST_F(HelpersTest, ChoosesByWeight) {
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[Helpers::Choose({1, 0, 3})];
  // Weight 1 of 4 gives 1000 expected picks with a spread of about 27, so a tolerance of 120
  // leaves chance failures very rare.
  EXPECT_NEAR(counts[0], 1000, 120);
  EXPECT_EQ(counts[1], 0);
  // When all weights are zero the last index is returned, and -1 when there are none.
  EXPECT_EQ(Helpers::Choose({0, 0}), 1);
  EXPECT_EQ(Helpers::Choose({}), -1);
}

TEST_F(HelpersTest, RandomElementsAreDistinct) {
  const std::vector list{1, 2, 3, 4, 5};
  std::set<std::set<int>> draws;
  for (int i = 0; i < 200; ++i) {
    const std::vector<int> drawn = Helpers::GetRandomElements(list, 3);
    draws.emplace(drawn.begin(), drawn.end());
  }
  // Five items taken three at a time give 10 sets, and a repeated item would shrink a set below
  // three.
  EXPECT_THAT(draws, testing::AllOf(testing::SizeIs(10), testing::Each(testing::SizeIs(3))));
  EXPECT_THAT(Helpers::GetRandomElements(list, 9), testing::UnorderedElementsAreArray(list));
}

TEST_F(HelpersTest, MakesNamesAndTimes) {
  const std::pair<std::string, const char*> cases[] = {
      {Helpers::GetSkinWing(14), "Wing/Starlight"},
      {Helpers::GetSkinWing(15), "Wing/"},
      {Helpers::GetSkinWing(-1), "Wing/"},
      {Helpers::GetSkinCharacter(23), "Character/Coal"},
      {Helpers::GetSkinCharacter(24), "Character/Dummy"},
      {Helpers::ToCamelCase("HTTP_ServerID"), "httpServerId"},
      {Helpers::ToCamelCase("_"), "null"},
      {Helpers::ToPascalCase("is_ABoss"), "IsABoss"},
      {Extensions::FormatTime(3725), "01:02:05"},
      {Extensions::FormatTime(36'000), "10:00:00"}};
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(HelpersTest, DelayedCallsKeepToTheirClockAndTheirOwner) {
  struct Owner : Component {};
  auto& owner = world.CreateObject("Owner").Add<Owner>();
  std::string calls;
  // At scale zero the scaled delays stand still, while the real-time call still comes due.
  world.Time().scale = 0;
  Extensions::DelayMethod(owner, 0, [&] { calls += "soon;"; });
  Extensions::DelayMethod(owner, 2, [&] { calls += "scaled;"; });
  Extensions::DelayMethod(owner, 3, [&] { calls += "lost;"; });
  Extensions::DelayRealTimeMethod(owner, 2, [&] { calls += "real;"; });
  EXPECT_EQ(calls, "");
  RunFor(2);
  EXPECT_EQ(calls, "soon;real;");

  world.Time().scale = 1;
  RunFor(2);
  // The call delayed by 3 has one unit left here; switching its owner off drops it, and switching
  // it on again does not bring it back.
  owner.GetObject().SetActive(false);
  owner.GetObject().SetActive(true);
  RunFor(2);
  EXPECT_EQ(calls, "soon;real;scaled;");
}

}  // namespace
}  // namespace yard
