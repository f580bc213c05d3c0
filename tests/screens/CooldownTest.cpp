/*
 * Claims the free step, then checks its countdown while the window is shut, after a restart and
 * across a change of connection. Long waits are made by moving the platform's clock between two
 * sessions, so the time that passed has to be worked out from the saved profile when the game
 * starts again.
 */
#include "support/ScreenTest.h"

namespace yard {
namespace {

using namespace std::chrono_literals;

/// On the ladder's free step, which waits an hour. The parameter is whether the time can be read.
class CooldownTest : public ScreenTest, public testing::WithParamInterface<bool> {
 protected:
  void StartAndOpen(const UserData& profile, bool isOnline) {
    session.platform.device.isOnline = isOnline;
    session.platform.clock.offset = 2h;
    StartAtHome(session, profile);
    Tap("TopHomePanel/Gold");
  }
  void RestartAfter(std::chrono::seconds time, bool isOnline) {
    session.Quit();
    session.platform.clock.now += time;
    StartAndOpen(SavedProfile(session), isOnline);
  }
  bool Shows(const std::string& start) const {
    return TextOf("Step0/Countdown").starts_with("<color=#9bff00>" + start);
  }
};

TEST_P(CooldownTest, RunsOnWhileTheWindowIsShutAndAcrossAChangeOfConnection) {
  StartAndOpen(ReturningProfile(), GetParam());
  const std::vector<RewardProgress>& steps = Manager().configRewardProgress.rewardProgresses;
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(SpriteOf(fmt::format("Step{}/Card/Icon", i)), steps[i].icon) << i;
  }
  Tap("Step0/Claim");
  Tap("RewardProgressWindow/Close");
  session.Wait(12);
  Tap("TopHomePanel/Gold");
  // About 12 seconds are gone, which leaves some 00:59:48; the prefix accepts 40 to 49.
  EXPECT_TRUE(Shows("00:59:4")) << TextOf("Step0/Countdown");

  // With the 12 seconds before, about 59:47 of the hour is gone, so the wait of 14 seconds below
  // ends it.
  RestartAfter(59min + 35s, !GetParam());
  EXPECT_TRUE(Shows("00:00:")) << TextOf("Step0/Countdown");
  session.Wait(14);
  Tap("Step0/Claim");
  EXPECT_EQ(Manager().GetResourceGold(), 400);
}

TEST_P(CooldownTest, AnEndFarInTheFutureCostsOneWait) {
  UserData profile = ReturningProfile();
  // An end decades ahead is cut to one hour from now, so the countdown is in the 00:59:50s two
  // seconds later.
  profile.timeRewardVideoClaimGold = TimeInGame(2090, 1, 1, 7, 0, 0);
  StartAndOpen(profile, GetParam());
  session.Wait(2);
  EXPECT_TRUE(Shows("00:59:5")) << TextOf("Step0/Countdown");
  RestartAfter(1h, GetParam());
  EXPECT_NO_THROW(Tap("Step0/Claim"));
}

INSTANTIATE_TEST_SUITE_P(OfflineAndOnline, CooldownTest, testing::Bool());

}  // namespace
}  // namespace yard
