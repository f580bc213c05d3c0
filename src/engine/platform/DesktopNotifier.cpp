#include "engine/platform/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <mutex>
#include <thread>

namespace yard {
namespace {

namespace fs = std::filesystem;

/// Asked first, because GLib would otherwise try to launch a bus of its own.
bool HasMessageBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return folder && fs::is_socket(fs::path(folder) / "bus", error);
}

void Deliver(const std::string& applicationName, const fs::path& icon,
             const DesktopNotification& notification) {
  static std::mutex library;
  const std::scoped_lock onlyUser(library);
  if (!notify_init(applicationName.c_str())) return;
  NotifyNotification* shown =
      notify_notification_new(notification.title.c_str(), notification.text.c_str(), icon.c_str());
  notify_notification_show(shown, nullptr);
  g_object_unref(shown);
}

}  // namespace

void BusNotifier::Show(const DesktopNotification& notification) {
  // A service can take half a minute to fail, and neither a frame nor quitting may wait for that.
  if (HasMessageBus()) std::thread(Deliver, applicationName, icon, notification).detach();
}

}  // namespace yard
