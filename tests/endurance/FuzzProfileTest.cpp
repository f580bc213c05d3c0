#include <algorithm>

#include "core/profile/ProfileText.h"
#include "core/profile/RepairProfile.h"
#include "endurance/Mutator.h"
#include "endurance/Repeats.h"
#include "playtest/harness/Arrival.h"
#include "playtest/monkey/Monkey.h"
#include "support/GameTest.h"

namespace yard {
namespace {

/// With something in every list, and short boards so that most changes fall elsewhere.
std::string SampleText(const Clock& clock) {
  UserData profile = ReturningProfile();
  profile.createdTimestamp = 1;
  profile.resources = {{ItemType::Money, 0, 9000}, {ItemType::Money, 1, 400}};
  profile.heroes = {{ItemType::Character, 0, 1}, {ItemType::Character, 3, 1}};
  profile.weapons = {{ItemType::Weapon, 0, 1}, {ItemType::Weapon, 5, 1}};
  profile.pets = {{ItemType::Pet, 1, 1}};
  profile.wings = {{ItemType::Wing, 2, 1}};
  profile.itemCountAds = {{ItemType::Weapon, 9, 1}};
  profile.packShopCountAds = {{1, 1}};
  profile.claimProgressStoryMode = {0};
  profile.stageDatas = {{1, 3}, {2, 1}};
  profile.rankCampaign = profile.rankSurvival = {RankData::kOwnId, 2, "You", 3, 5, 8, 7};
  profile.fakeRankCampaign = {{0, 1, "Al", 1, 2, 30, 20}, *profile.rankCampaign};
  profile.fakeRankSurvival = profile.fakeRankCampaign;
  return WriteProfile(profile, clock);
}

std::optional<UserData> TryRead(const std::string& text) try {
  return ReadProfile(text);
} catch (const std::exception&) {
  return std::nullopt;
}

using FuzzProfile = GameTest;

TEST_F(FuzzProfile, WhatIsReadCanBeRepairedSavedAndReadBack) {
  const std::string sample = SampleText(platform.clock);
  Mutator mutator(1);
  int readable = 0;
  for (int left = Repeats(600); left > 0; --left) {
    const std::string text = mutator.Mutate(sample);
    std::optional<UserData> profile = TryRead(text);
    if (!profile) continue;
    ++readable;
    RepairProfile(*profile, Manager(), GetWorld().GetRandom());
    ASSERT_TRUE(TryRead(WriteProfile(*profile, platform.clock)) == profile) << text;
  }
  EXPECT_GT(readable, 0);
}

TEST(FuzzProfileInPlay, TheGameRunsOnWhateverItCanRead) {
  constexpr int kLayersOfChanges = 25;
  constexpr double kSecondsEach = 60;
  for (int seed = 1; seed <= Repeats(1); ++seed) {
    Session session(seed);
    Mutator mutator(seed);
    std::string text = SampleText(session.platform.clock);
    for (int layers = 0; layers < kLayersOfChanges;) {
      std::string spoilt = mutator.Mutate(text);
      if (!TryRead(spoilt)) continue;
      text = std::move(spoilt);
      ++layers;
    }
    session.GetPreferences().SetString("UserData", text);
    session.Start();
    EXPECT_NO_THROW(Monkey(session, seed).Play(kSecondsEach)) << "seed " << seed << ": " << text;
  }
}

}  // namespace
}  // namespace yard
