/*
 * Checks how the game reads the time from a web server's Date header and what it builds on it:
 * login days, cool-downs and stored times. The fake clock starts at 10:00 UTC on 5 March 2025, and
 * tests move it, restart and let the game run. Restart picks up the stored profile, so a changed
 * lastTimeLogin has to be saved first.
 */
#include <thread>

#include "core/time/TimeCoolDown.h"
#include "core/time/TimeManager.h"
#include "engine/platform/CurlHttpClient.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace yard {
namespace {

using namespace std::chrono_literals;

constexpr char kDate[] = "Thu, 29 Feb 2024 23:30:05 GMT";

class TimeTest : public GameTest {
 protected:
  static TimeManager& Server() { return *Manager().timeManager; }
  static HttpResponse Dated(const std::string& date) {
    return {.status = 200, .headers = {{"date", date}}};
  }

  bool Read() {
    std::optional<bool> answer;
    Server().SetEnabled(false);  // No read of its own.
    // The callback writes to a local variable, so this function must not return before the answer
    // is there. The loop steps the game until then, and yields so that a server on another thread
    // can get on.
    Server().GetTime([&](bool isRead) { answer = isRead; });
    while (!answer) {
      Steps(1);
      std::this_thread::yield();
    }
    return *answer;
  }
};

TEST_F(TimeTest, ReadsTheSecondSiteOverHttpsWhenTheFirstRefuses) {
  const LoopbackServer web({{"/time", {.headers = {{"Date", kDate}}}}});
  CurlHttpClient client(web.Certificate());
  // Puts a real client in place of the fake one, which accepts the loopback server by its
  // certificate.
  GetWorld().Provide<HttpClient>(client);
  // 23:30:05 GMT plus two hours is 01:30:05 on the next day, 1 March in a leap year.
  platform.clock.offset = 2h;
  Server().firstSite = web.Url("/missing");
  Server().secondSite = web.Url("/time");
  // An hour keeps a slow machine from failing the read.
  Server().timeoutSeconds = 3600;
  EXPECT_TRUE(Read());
  EXPECT_EQ(TimeInGame(Server().currentTime), TimeInGame(2024, 3, 1, 1, 30, 5));
}

TEST_F(TimeTest, AFailedReadSaysSoAndSetsNothing) {
  HttpResponse refused = Dated(kDate);
  refused.status = 503;
  // The number of answers is also the number of requests expected: a refusal moves on to the
  // second site, while a reply with a useless date ends the read. The dates fail by a wrong
  // weekday, a day that does not exist, a zone other than GMT, a missing time and another format.
  const std::vector<HttpResponse> cases[] = {
      {{}},
      {refused, refused},
      {refused, {}},
      {{.status = 200}},
      {Dated("Fri, 29 Feb 2024 23:30:05 GMT")},
      {Dated("Wed, 29 Feb 2023 23:30:05 GMT")},
      {Dated("Thu, 29 Feb 2024 23:30:05 CET")},
      {Dated("Thu, 29 Feb 2024")},
      {Dated("2024-02-29T23:30:05Z")},
  };
  for (const auto& answers : cases) {
    SCOPED_TRACE(&answers - cases);
    platform.http.nextResponses = answers;
    platform.http.requestedUrls.clear();
    EXPECT_FALSE(Read());
    EXPECT_EQ(platform.http.requestedUrls.size(), answers.size());
    EXPECT_EQ(Server().currentTime, kEarliestTime);
  }
}

TEST_F(TimeTest, ADayBeginsAtUtcMidnight) {
  // Two seconds before midnight UTC. With the offset of five hours it is already the 6th locally,
  // so a day counted by local time would show.
  platform.clock.now += 14h - 2s;
  platform.clock.offset = 5h;
  Restart();
  RunFor(1);
  EXPECT_EQ(Profile().lastTimeLogin, TimeInGame(2025, 3, 5, 23, 59, 58));
  EXPECT_EQ(Profile().countDaysLogin, 1);
  RunFor(3);
  EXPECT_EQ(Profile().countDaysLogin, 2);
  Restart();
  EXPECT_EQ(Profile().lastTimeLogin, TimeInGame(2025, 3, 6, 0, 0, 0));
}

TEST_F(TimeTest, DaysAwayCountAsOneAndOnlyOnceTheTimeIsRead) {
  Profile().lastTimeLogin = TimeInGame(2025, 2, 20, 12, 0, 0);
  Manager().SaveUserData();
  // Three starts from one save: offline the count stays at 1, the first time read turns 13 days
  // away into one more, and a further start on the same date adds nothing.
  for (const auto& [isOnline, day] : {std::pair(false, 1), {true, 2}, {true, 2}}) {
    platform.device.isOnline = isOnline;
    Restart();
    RunFor(1);
    EXPECT_EQ(Profile().countDaysLogin, day);
  }
}

TEST_F(TimeTest, ALastLoginAheadOfTheClockWaitsForTheMidnightAfterIt) {
  platform.clock.now += 14h - 2s;
  const auto start = platform.clock.now;
  const struct {
    TimeInGame ahead;
    // For 6 March 00:30 the next midnight opens the 7th. A second before it is 24 hours and 1
    // second after the start at 23:59:58 on the 5th.
    std::chrono::seconds untilASecondBeforeItsMidnight;
  } cases[] = {{TimeInGame(2025, 3, 6, 0, 30, 0), 24h + 1s},
               {TimeInGame(2025, 3, 9, 12, 0, 0), 96h + 1s}};
  for (const auto& [ahead, untilASecondBeforeItsMidnight] : cases) {
    SCOPED_TRACE(ahead.ToString());
    platform.clock.now = start;
    Profile().lastTimeLogin = ahead;
    Manager().SaveUserData();
    Restart();
    const int day = Profile().countDaysLogin;
    // Passes the midnight before the stored login, which must not count.
    RunFor(3);
    EXPECT_EQ(Profile().lastTimeLogin, ahead);
    EXPECT_EQ(Profile().countDaysLogin, day);

    platform.clock.now = start + untilASecondBeforeItsMidnight;
    Restart();
    RunFor(0.5);
    EXPECT_EQ(Profile().countDaysLogin, day);
    RunFor(1);
    EXPECT_EQ(Profile().countDaysLogin, day + 1);
  }
}

TEST_F(TimeTest, TimeSpentMinimisedCountsForCoolDownsButNotForTheDay) {
  platform.clock.now += 14h - 1min;
  Restart();
  RunFor(1);
  const CalendarTime start = Server().RunningTime();
  const struct {
    std::chrono::hours away;
    std::chrono::hours counted;
  } cases[] = {{3h, 3h}, {-2h, 3h}, {12h, 15h}};
  for (const auto& each : cases) {
    GetWorld().NotifyPause(true);
    platform.clock.now += each.away;
    GetWorld().NotifyPause(false);
    EXPECT_TRUE(Server().RunningTime() == start + each.counted) << each.away.count();
    EXPECT_EQ(Profile().countDaysLogin, 1) << each.away.count();
  }

  // The day waits for midnight by the time the game has run, and is stamped with the real time.
  RunFor(58);
  EXPECT_EQ(Profile().countDaysLogin, 1);
  RunFor(2);
  EXPECT_EQ(Profile().countDaysLogin, 2);
  // Midnight plus the 15 hours counted, not the 13 by which the clock was moved.
  EXPECT_EQ(Profile().lastTimeLogin, TimeInGame(2025, 3, 6, 15, 0, 0));
}

TEST_F(TimeTest, CoolDownsCountAgainstTheServerTime) {
  const TimeInGame end(2025, 3, 5, 10, 1, 0);
  // No time has been read yet, so the end seems far ahead. The bound keeps the count within a
  // 32-bit integer.
  EXPECT_THAT(end.CountSeconds(), testing::AllOf(testing::Lt(0), testing::Gt(-2.1e9)));
  RunFor(1);
  EXPECT_EQ(end.CountSeconds(), -60);
  EXPECT_EQ(TimeInGame(2025, 3, 5, 9, 59, 59).CountSeconds(), 1);
}

TEST_F(TimeTest, StoredTimesConvertAndCompare) {
  platform.clock.offset = 2h;
  // 29 February 2023 does not exist, so the conversion gives the present local time instead.
  EXPECT_EQ(TimeInGame(TimeInGame(2023, 2, 29, 0, 0, 0).DateTime()),
            TimeInGame(2025, 3, 5, 12, 0, 0));

  const TimeInGame early(2025, 3, 4, 5, 6, 7);
  const TimeInGame late(2026, 4, 5, 6, 7, 8);
  EXPECT_EQ(early.ToString(), "4/3/2025");
  // Counted from the start of the stored day: midnight on the 4th to noon on the 5th is 36 hours,
  // whatever the stored time of day.
  EXPECT_EQ(early.CountDays(), 1.5f);
  EXPECT_EQ(early.CountMinutes(), 36 * 60);
  EXPECT_TRUE(early.IsSameDay(early.DateTime() + 18h));
  // 05:06:07 plus 18 hours is still the 4th, and plus 19 it is 00:06:07 on the 5th.
  EXPECT_FALSE(early.IsSameDay(early.DateTime() + 19h));
  EXPECT_LT(early.CompareTo(late), 0);
  EXPECT_GT(TimeInGame().CompareTo(late), 0);
  // Months count as 30 days and a year as twelve of them: 13 months and a day, then 3661 seconds
  // for one hour, one minute and one second.
  EXPECT_EQ(TimeInGame::GetSecond(early, late), (13 * 30 + 1) * 86400 + 3661);
  const ShortTimeInGame shortened(&early);
  EXPECT_EQ(TimeInGame(&shortened), early);
}

TEST(TimeCoolDownTest, CountsDownUntilItIsFinished) {
  TimeCoolDown countdown(0, 1, 1);
  countdown.CoolDownSec();
  EXPECT_EQ(countdown.GetSecondTime(), 59);
  // With the call above this makes 59, one short of the end.
  for (int i = 0; i < 58; ++i) countdown.CoolDownSec();
  EXPECT_FALSE(countdown.isFinishCount());
  countdown.CoolDownSec();
  EXPECT_TRUE(countdown.isFinishCount());
}

}  // namespace
}  // namespace yard
