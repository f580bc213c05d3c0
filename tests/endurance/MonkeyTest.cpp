/*
 * Lets a monkey play whole sessions in search of faults, and checks that the watchdog and the way
 * home report faults made on purpose.
 */
#include <gmock/gmock.h>

#include "playtest/monkey/Monkey.h"
#include "playtest/monkey/WayHome.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MonkeyRun : public testing::TestWithParam<int> {};

TEST_P(MonkeyRun, FindsNoFault) {
  Session session(GetParam());
  StartForMonkey(session, GetParam());
  Monkey monkey(session, GetParam());
  monkey.Play(4 * 60);
  // A monkey stuck on a few screens would find no fault either, so a run must see more than ten.
  EXPECT_GT(monkey.watchdog.screensSeen.size(), 10U);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfProfile, MonkeyRun, testing::Values(1, 2, 3));

using MonkeyTest = ScreenTest;

TEST_F(MonkeyTest, NoticesADebtAStandstillAndADeadEnd) {
  StartAtHome(session);
  {
    const Watchdog watchdog(session);
    Profile().resources.at(0).number = -1;
    EXPECT_THAT([&] { session.Frame(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("is at -1")));
    // Each fault is undone before the next, so that the watchdog reports the one under test.
    Profile().resources.at(0).number = 0;

    session.GetWorld().Time().scale = 0;
    EXPECT_THAT([&] { session.Wait(30); }, ThrowsMessage<PlaytestFailure>(HasSubstr("not go on")));
    session.GetWorld().Time().scale = 1;
  }
  Router().CloseAllPanel();
  EXPECT_THAT([&] { SteerHome(session); }, ThrowsMessage<PlaytestFailure>(HasSubstr("no way")));
}

}  // namespace
}  // namespace yard
