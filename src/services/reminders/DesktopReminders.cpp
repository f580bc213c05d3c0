/*
 * Holds the reminders in memory and writes the whole list to its file after each change. The
 * constructor loads the list and drops what was missed; after that ShowDue looks for due entries
 * on each input and idle call. Both go through TakeDue, which differs only in what it does with a
 * due entry.
 */
#include "services/reminders/DesktopReminders.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/CalendarTime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/scene/World.h"
#include "services/reminders/ScheduleFile.h"

namespace yard {

DesktopReminders::DesktopReminders(World& world)
    : clock(world.Get<Clock>()),
      notifier(world.Get<DesktopNotifier>()),
      file(world.Get<DataFolder>().Path() / kFile),
      scheduled(ReadSchedule(file)) {
  TakeDue([](const LocalNotification& /*missed*/) {});
}

void DesktopReminders::RegisterChannel(const NotificationChannel& channel) {
  channels[channel.id] = channel;
}

void DesktopReminders::Schedule(const LocalNotification& notification) {
  if (!channels.contains(notification.channelId)) {
    throw std::invalid_argument("there is no notification channel " + notification.channelId);
  }
  // An unknown channel has thrown by now, so neither the list nor the file has changed.
  scheduled.push_back(notification);
  WriteSchedule(file, scheduled);
}

void DesktopReminders::CancelAll() {
  scheduled.clear();
  WriteSchedule(file, scheduled);
}

void DesktopReminders::ShowDue() {
  TakeDue([this](const LocalNotification& due) { notifier.Show({due.title, due.text}); });
}

void DesktopReminders::TakeDue(FunctionRef<void(const LocalNotification&)> take) {
  if (scheduled.empty()) return;
  // One reading of the time serves the whole pass, so an entry cannot fall due midway and be
  // erased unshown.
  const CalendarTime now = InLocalZone(clock.UtcNow(), clock);
  const auto isDue = [now](const LocalNotification& entry) { return entry.fireTime <= now; };
  // Spares the file a write on every call when nothing is due.
  if (std::none_of(scheduled.begin(), scheduled.end(), isDue)) return;

  for (LocalNotification& entry : scheduled) {
    if (!isDue(entry)) continue;
    // This runs inside the loop over the list, so it must not add or remove entries.
    take(entry);
    const std::chrono::seconds interval = entry.repeatInterval;
    // Lands on the first repeat after now: due at 100, every 60, with now at 250, gives 150 / 60 +
    // 1 = 3 steps, so 280.
    if (interval.count() > 0) entry.fireTime += ((now - entry.fireTime) / interval + 1) * interval;
  }
  std::erase_if(scheduled, isDue);
  WriteSchedule(file, scheduled);
}

}  // namespace yard
