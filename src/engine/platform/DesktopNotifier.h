#pragma once

#include <filesystem>
#include <string>

namespace yard {

/// A message that the desktop shows outside the game's window.
struct DesktopNotification {
  std::string title;
  std::string text;

  bool operator==(const DesktopNotification&) const = default;
};

/// Shows notifications, with the game's name and icon.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;

  /// Returns at once. Without a notification service nothing happens.
  virtual void Show(const DesktopNotification& notification) = 0;
};

/// The notification service of the desktop's message bus, through libnotify.
class BusNotifier final : public DesktopNotifier {
 public:
  BusNotifier(std::string applicationName, std::filesystem::path icon)
      : applicationName(std::move(applicationName)), icon(std::move(icon)) {}

  void Show(const DesktopNotification& notification) override;

 private:
  std::string applicationName;
  std::filesystem::path icon;
};

}  // namespace yard
