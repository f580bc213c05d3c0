/*
 * Checks when reminders are planned, shown and dropped, on a clock that the tests set by hand. A
 * pause replaces the plan with the next noon and the next evening, and the idle notice shows what
 * has fallen due. The plan is stored in a file and outlives a restart. The fixture works in local
 * time, seven hours ahead of UTC, so a mix-up of the two would move the reminders.
 */
#include "services/NotificationManager.h"
#include "services/reminders/DesktopReminders.h"
#include "support/GameTest.h"

namespace yard {
namespace {

using namespace std::chrono;
using testing::IsEmpty;
using testing::SizeIs;

constexpr local_days kNewYearsEve{year(2025) / 12 / 31};
constexpr local_days kNewYearsDay{year(2026) / 1 / 1};

class RemindersTest : public GameTest {
 protected:
  RemindersTest() { platform.clock.offset = hours(7); }

  void SetLocalTime(local_seconds time) {
    // Local time less the offset is UTC: local noon is 05:00 on the platform's clock.
    platform.clock.now = UtcTime(time.time_since_epoch() - platform.clock.offset);
  }
  void PauseAt(local_seconds time) {
    SetLocalTime(time);
    GetWorld().NotifyPause(true);
  }
  size_t ShownWhenIdleAt(local_seconds time) {
    SetLocalTime(time);
    GetWorld().NotifyIdle();
    // Empties the list as it counts, so the next call sees new reminders alone.
    return std::exchange(platform.notifier.shown, {}).size();
  }
  const DesktopReminders& Client() { return GetWorld().Get<DesktopReminders>(); }
};

TEST_F(RemindersTest, EveryPauseLeavesTheNextNoonAndTheNextEvening) {
  const struct {
    minutes pause;
    // A pause at exactly 12:00 or 20:00 is too late for that day's reminder, which moves to the
    // next day. At 19:59 the noon is tomorrow's and the evening still today's.
    local_days noon;
    local_days evening;
  } cases[] = {{0h, kNewYearsEve, kNewYearsEve},
               {11h + 59min, kNewYearsEve, kNewYearsEve},
               {12h, kNewYearsDay, kNewYearsEve},
               {19h + 59min, kNewYearsDay, kNewYearsEve},
               {20h, kNewYearsDay, kNewYearsDay}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.pause.count());
    PauseAt(kNewYearsEve + each.pause);
    // Still two after several pauses: a new plan replaces the last one.
    ASSERT_THAT(Client().Scheduled(), SizeIs(2));
    EXPECT_TRUE(Client().Scheduled()[0].fireTime == each.noon + 12h);
    EXPECT_TRUE(Client().Scheduled()[1].fireTime == each.evening + 20h);
  }

  const LocalNotification& evening = Client().Scheduled()[1];
  EXPECT_EQ(evening.text, NotificationManager::Instance().messageNotification.message);
  EXPECT_EQ(evening.smallIcon + " " + evening.largeIcon, "app_icon_small app_icon_large");
  const NotificationChannel& channel = Client().Channels().at(evening.channelId);
  EXPECT_EQ(std::tie(channel.id, channel.name, channel.importance, channel.description),
            std::tuple("channel_id", "Default Channel", 3, "Generic notifications"));
}

TEST_F(RemindersTest, AReminderIsShownOnceADayMinimisedOrNot) {
  NotificationManager::Instance().messageNotifications = {{"Hello", "Come back"}};
  PauseAt(kNewYearsEve + 9h);
  EXPECT_EQ(ShownWhenIdleAt(kNewYearsEve + 12h - 1s), 0U);
  EXPECT_EQ(ShownWhenIdleAt(kNewYearsEve + 12h), 1U);
  EXPECT_EQ(ShownWhenIdleAt(kNewYearsEve + 13h), 0U);
  // Four noons and four evenings went by unshown until the afternoon of 4 January, but either
  // reminder appears once.
  EXPECT_EQ(ShownWhenIdleAt(kNewYearsDay + days(3) + 13h), 2U) << "missed days do not pile up";

  SetLocalTime(kNewYearsDay + days(3) + 20h);
  // Plain steps this time, without the idle notice: a running game shows what is due as well.
  Steps(2);
  EXPECT_THAT(platform.notifier.shown,
              testing::ElementsAre(DesktopNotification{"Hello", "Come back"}));
}

TEST_F(RemindersTest, TheScheduleOutlivesTheRunButWhatWasMissedIsPassedOver) {
  PauseAt(kNewYearsEve + 9h);
  SetLocalTime(kNewYearsEve + 15h);
  Restart();
  // The noon passed between the pause and the restart, so the new run leaves it out, while the
  // evening is still to come.
  EXPECT_EQ(ShownWhenIdleAt(kNewYearsEve + 15h), 0U);
  EXPECT_EQ(ShownWhenIdleAt(kNewYearsEve + 20h), 1U);
  Restart();
  EXPECT_EQ(ShownWhenIdleAt(kNewYearsEve + 21h), 0U);
  // The noon that was passed over was not lost from the plan; it comes again the next day.
  EXPECT_EQ(ShownWhenIdleAt(kNewYearsDay + 12h), 1U);
}

TEST_F(RemindersTest, NoMessagesOrADamagedFileMeansNoReminders) {
  // Puts a plan in place first, so the second pause has something to clear.
  PauseAt(kNewYearsEve);
  NotificationManager::Instance().messageNotifications.clear();
  PauseAt(kNewYearsEve);
  EXPECT_THAT(Client().Scheduled(), IsEmpty());

  // Text that breaks off, a title that is not text and a value that is no list must all give an
  // empty plan.
  for (const char* text : {"[{", R"([{"title": 5}])", "7"}) {
    folder.Write(DesktopReminders::kFile, text);
    Restart();
    EXPECT_THAT(Client().Scheduled(), IsEmpty()) << text;
  }
}

}  // namespace
}  // namespace yard
