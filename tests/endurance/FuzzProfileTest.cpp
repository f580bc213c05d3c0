/*
 * Spoils the text of a saved profile with seeded random changes and checks what can still be read.
 * One test repairs each such profile, writes it and reads it back; the other piles up changes,
 * starts a session on the result and lets a monkey play it.
 */
#include <algorithm>

#include "core/profile/ProfileText.h"
#include "core/profile/RepairProfile.h"
#include "endurance/Mutator.h"
#include "endurance/Repeats.h"
#include "endurance/SampleProfile.h"
#include "playtest/harness/Arrival.h"
#include "playtest/monkey/Monkey.h"
#include "support/GameTest.h"

namespace yard {
namespace {

std::string SampleText(const Clock& clock) { return WriteProfile(SampleProfile(), clock); }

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
    // A refused text still uses up a repeat, so the count after the loop guards against a run in
    // which nothing was tested.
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
    // Counts accepted changes alone: a text that cannot be read is dropped, and the next try
    // starts from the last readable one.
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
