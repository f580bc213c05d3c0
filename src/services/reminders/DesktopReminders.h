#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/platform/Drafts.h"
#include "engine/scene/System.h"
#include "services/reminders/NotificationClient.h"

namespace yard {

class Clock;
class DesktopNotifier;
class World;

/// Keeps the schedule in the data folder, and shows what comes due while the game is running,
/// minimised or not. What came due between runs is passed over, as the player is back already.
class DesktopReminders final : public NotificationClient, public System {
 public:
  static constexpr std::string_view kFile = kReminderFile;

  explicit DesktopReminders(World& world);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;

  /// By id.
  const std::map<std::string, NotificationChannel>& Channels() const { return channels; }
  const std::vector<LocalNotification>& Scheduled() const { return scheduled; }

 private:
  void OnInput() override { ShowDue(); }
  void OnIdle() override { ShowDue(); }

  void ShowDue();
  /// Hands over each due notification once, however many repeats it has missed, and moves it on.
  void TakeDue(FunctionRef<void(const LocalNotification&)> take);

  const Clock& clock;
  DesktopNotifier& notifier;
  std::filesystem::path file;
  std::map<std::string, NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
};

}  // namespace yard
