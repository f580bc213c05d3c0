/*
 * Wires the service managers to their clients, and the core to those managers, by registering
 * implementations in the world under the interfaces that others ask for. Calls then run both ways
 * without the core having to include the services: it calls CurrencyAnalytics or Reminders, and
 * CoreCalls hands the call to the manager. CoreCalls has no state and looks up the manager at each
 * call.
 */
#include "app/ConnectServices.h"

#include "core/Upcalls.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"
#include "services/ads/HouseAdClient.h"
#include "services/analytics/FileAnalyticsClient.h"
#include "services/analytics/FileAttributionClient.h"
#include "services/analytics/FileConfigClient.h"
#include "services/analytics/PushClient.h"
#include "services/reminders/DesktopReminders.h"

namespace yard {
namespace {

/// Passes the core's calls on to the managers.
class CoreCalls final : public CurrencyAnalytics, public Reminders {
 public:
  void LogEarnCurrency(int32_t amount, std::string_view currency) override {
    AnalyticsManager::Instance().LogEarnCurrency(amount, currency);
  }
  void LogSpendCurrency(int32_t amount, std::string_view currency) override {
    AnalyticsManager::Instance().LogSpendCurrency(amount, currency);
  }
  void CancelAllNotifications() override {
    NotificationManager::Instance().CancelAllNotifications();
  }
  void SendNotification() override { NotificationManager::Instance().SendNotification(); }
};

}  // namespace

void ConnectServices(World& world) {
  // Every client works on this machine alone, so nothing about the player leaves it.
  world.Provide<AdClient>(world.Use<HouseAdClient>());
  world.Provide<AnalyticsClient>(world.Use<FileAnalyticsClient>());
  world.Provide<AttributionClient>(world.Use<FileAttributionClient>());
  world.Provide<RemoteConfigClient>(world.Use<FileConfigClient>());
  world.Provide<NotificationClient>(world.Use<DesktopReminders>());
  // Provided under no interface, unlike the clients above: it is only brought into the world.
  world.Use<PushClient>();

  // CoreCalls fills two roles, and each interface needs a registration of its own.
  world.Provide<CurrencyAnalytics>(world.Use<CoreCalls>());
  world.Provide<Reminders>(world.Use<CoreCalls>());
}

}  // namespace yard
