/*
 * Brings up analytics, then messaging, then remote configuration, as a chain of callbacks. OnStart
 * goes on only when the dependency check reports Available; otherwise it logs an error and
 * LogEvent keeps dropping events. InitRemoteConfig sets empty defaults, its callback starts the
 * fetch, and FetchComplete activates what was fetched. The callbacks capture this, so the manager
 * has to be alive when they run.
 */
#include <fmt/chrono.h>

#include "core/time/CalendarTime.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "services/AnalyticsManager.h"
#include "services/analytics/PushClient.h"
#include "services/analytics/RemoteConfigClient.h"

namespace yard {
namespace {

// The time is already shifted to the local zone, so gmtime is used to print its fields as they
// stand; a local conversion here would shift it a second time. Flooring to whole seconds gives the
// count that gmtime takes.
std::string TimeText(const World& world, UtcTime time) {
  const auto local =
      std::chrono::floor<std::chrono::seconds>(InLocalZone(time, world.Get<Clock>()));
  return fmt::format("{:%F %T}", fmt::gmtime(local.time_since_epoch().count()));
}

std::string_view OutcomeText(TaskOutcome outcome) {
  if (outcome == TaskOutcome::Cancelled) return "Fetch canceled.";
  if (outcome == TaskOutcome::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

void AnalyticsManager::OnStart() {
  GetWorld().Get<AnalyticsClient>().CheckDependencies([this](AnalyticsStatus status) {
    if (status == AnalyticsStatus::Available) return InitializeAnalytics();
    LogError("Not all of the analytics client's dependencies could be resolved: {}",
             EnumName(status));
  });
}

void AnalyticsManager::InitializeAnalytics() {
  DebugLog("Enabling data collection.");
  GetWorld().Get<AnalyticsClient>().SetCollecting(true);
  // Set before messaging and remote configuration, so events pass from here on, whatever becomes
  // of the later steps.
  analyticsInitialized = true;

  auto& push = GetWorld().Get<PushClient>();
  push.messageReceived.emplace_back(std::bind_front(&AnalyticsManager::OnMessageReceived, this));
  push.tokenReceived.emplace_back(std::bind_front(&AnalyticsManager::OnTokenReceived, this));
  DebugLog("Messaging is initialised.");

  InitRemoteConfig();
  DebugLog("Remote configuration is initialised.");
}

void AnalyticsManager::InitRemoteConfig() {
  DebugLog("start Init RemoteConfig");
  // The callback ignores its outcome, so the fetch starts even if setting the defaults did not
  // succeed.
  GetWorld().Get<RemoteConfigClient>().SetDefaults({}, [this](TaskOutcome) { FetchDataAsync(); });
}

void AnalyticsManager::FetchDataAsync() {
  DebugLog("Set Default finish");
  auto& config = GetWorld().Get<RemoteConfigClient>();
  config.Fetch(std::chrono::seconds(0), [this](TaskOutcome outcome) { FetchComplete(outcome); });
  config.FetchAndActivate([](TaskOutcome) {});
}

void AnalyticsManager::FetchComplete(TaskOutcome outcome) {
  DebugLog(OutcomeText(outcome));
  auto& config = GetWorld().Get<RemoteConfigClient>();
  // The branches below follow the client's record of its last fetch; the outcome passed in only
  // picks the log line above.
  const FetchInfo info = config.LastFetch();
  if (info.status == FetchInfo::Status::Success) {
    // The info is captured by copy because this local is gone if the callback runs after the
    // method has returned.
    config.Activate([this, &config, info](TaskOutcome) {
      LogMessage("Remote data loaded and ready (last fetch time {}).",
                 TimeText(GetWorld(), info.fetchTime));
      config.AllValues();  // No part of the game depends on one yet.
    });
  } else if (info.status == FetchInfo::Status::Pending) {
    DebugLog("Latest Fetch call still pending.");
  } else if (info.failureReason == FetchInfo::Reason::Throttled) {
    LogMessage("Fetch throttled until {}", TimeText(GetWorld(), info.throttleEnd));
  } else if (info.failureReason == FetchInfo::Reason::Error) {
    DebugLog("Fetch failed for unknown reason");
  }
}

void AnalyticsManager::DebugLog(std::string_view line) { WriteLog(LogLevel::Message, line); }

}  // namespace yard
