/*
 * Registers one notification channel and schedules a daily repeating reminder for each hour in
 * kReminderHours, with words drawn at random from the content list. OnCreate seeds the draw from
 * the clock, so it has to run before SendNotification for the picks to vary between runs.
 * CheckContent refuses an empty list, while SendNotification accepts one and schedules nothing.
 */
#include "services/NotificationManager.h"

#include "core/time/CalendarTime.h"
#include "engine/content/ComponentType.h"
#include "services/reminders/NotificationClient.h"

namespace yard {
namespace {

using std::chrono::days;
using std::chrono::hours;

constexpr char kChannelId[] = "channel_id";
constexpr std::array kReminderHours{hours(12), hours(20)};

// Gives the first such hour strictly after now. At 13:00, hour 12 gives tomorrow's noon and hour
// 20 gives today's evening; at exactly 12:00, hour 12 already gives tomorrow.
std::chrono::local_seconds NextTimeAt(hours hour, CalendarTime now) {
  const auto today = std::chrono::floor<days>(now) + hour;
  return now < today ? today : today + days(1);
}

}  // namespace

YARD_COMPONENT(NotificationManager)

void NotificationManager::OnCreate() {
  random = Random(GetWorld().Get<Clock>().UtcNow().time_since_epoch().count());
}

void NotificationManager::SendNotification() {
  auto& client = GetWorld().Get<NotificationClient>();
  client.RegisterChannel({.id = kChannelId,
                          .name = "Default Channel",
                          .importance = NotificationChannel::kDefaultImportance,
                          .description = "Generic notifications"});
  // Leaving here keeps the rule that GetRandomNotification is not called on an empty list. The
  // channel is registered by then.
  if (messageNotifications.empty()) return;

  const auto& clock = GetWorld().Get<Clock>();
  const CalendarTime now = InLocalZone(clock.UtcNow(), clock);
  for (const hours hour : kReminderHours) {
    messageNotification = GetRandomNotification();
    client.Schedule({.channelId = kChannelId,
                     .title = messageNotification.title,
                     .text = messageNotification.message,
                     .smallIcon = "app_icon_small",
                     .largeIcon = "app_icon_large",
                     .cancelsWhenTapped = true,
                     .showsTime = true,
                     .fireTime = NextTimeAt(hour, now),
                     .repeatInterval = days(1)});
  }
}

void NotificationManager::CancelAllNotifications() const {
  GetWorld().Get<NotificationClient>().CancelAll();
}

const MessageNotification& NotificationManager::GetRandomNotification() {
  return random.Pick(messageNotifications);
}

void NotificationManager::CheckContent() const {
  if (messageNotifications.empty()) throw ContentError("messageNotifications is empty");
}

}  // namespace yard
