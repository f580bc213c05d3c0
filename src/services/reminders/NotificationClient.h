#pragma once

#include <chrono>
#include <string>

namespace yard {

/// A group of notifications, as the player's system would list it.
struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string id;
  std::string name;
  int importance = kDefaultImportance;
  std::string description;
};

/// A message to be shown later.
struct LocalNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  bool cancelsWhenTapped = false;
  bool showsTime = false;
  /// By the clock on the wall, so that noon stays noon when summer time begins.
  std::chrono::local_seconds fireTime{};
  /// Zero for one that does not repeat.
  std::chrono::seconds repeatInterval{0};
};

/// Shows notifications at set times, and keeps its schedule across runs.
class NotificationClient {
 public:
  virtual ~NotificationClient() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Its channel must have been registered.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace yard
