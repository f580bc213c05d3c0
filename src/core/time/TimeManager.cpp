/*
 * Reads the time from a web server's Date header and uses it to drive cool-downs and the change of
 * day. OnStart launches ReadTime, a routine that waits over several frames, and a successful
 * answer leads to CheckNewDay, which then keeps rescheduling itself. SinceAnswer adds the time
 * spent paused to the real time since the answer; both running clocks are built on it. Login
 * stamps are in UTC, while `currentTime` is in the device's zone.
 */
#include "core/time/TimeManager.h"

#include <algorithm>
#include <utility>

#include "core/Extensions.h"
#include "core/GameManager.h"
#include "engine/content/ComponentType.h"
#include "engine/platform/HttpClient.h"

namespace yard {
namespace {

namespace chrono = std::chrono;

/// Real seconds between the server's answer and its use.
constexpr double kAnswerDelay = 0.1;

// Negative once that day is over: for a login on 5 March, 22:00 that day gives 7200 and 01:00 on 6
// March gives -3600.
float SecondsToMidnightAfter(const TimeInGame& day, CalendarTime now) {
  const auto midnight = chrono::floor<chrono::days>(day.DateTime()) + chrono::days(1);
  return chrono::duration<float>(midnight - now).count();
}

}  // namespace

YARD_COMPONENT(TimeManager)

void TimeManager::CheckContent() const {
  if (!firstSite.starts_with("https://") || !secondSite.starts_with("https://")) {
    throw ContentError("both time sites must be https addresses");
  }
}

void TimeManager::OnCreate() { utcAtCreation = InUtc(GetWorld().Get<Clock>().UtcNow()); }

void TimeManager::OnStart() {
  GetTime([this](bool isRead) {
    if (isRead) CheckNewDay();
  });
}

void TimeManager::OnApplicationPause(bool isPaused) {
  const UtcTime now = GetWorld().Get<Clock>().UtcNow();
  // A resume with no pause before it adds nothing, since `left` is then `now`. The max below does
  // the same for a clock set back during the pause.
  const UtcTime left = std::exchange(pausedAt, std::nullopt).value_or(now);
  timeAway += std::max(now, left) - left;
  if (isPaused) pausedAt = now;
}

chrono::milliseconds TimeManager::SinceAnswer() const {
  const chrono::duration<double> elapsed(Time().realNow - timeGetServerTimeSinceLevelLoad);
  return chrono::round<chrono::milliseconds>(elapsed) + timeAway;
}

CalendarTime TimeManager::CurrentTimeServerNow() const { return utcAtCreation + SinceAnswer(); }

CalendarTime TimeManager::RunningTime() const {
  if (IsRead()) return currentTime + SinceAnswer();
  const Clock& clock = GetWorld().Get<Clock>();
  return InLocalZone(clock.UtcNow(), clock);
}

void TimeManager::GetTime(std::function<void(bool)> callback) {
  StartRoutine(ReadTime(std::move(callback)));
}

// The callback is taken by value so that it lives in the routine's frame across the waits.
Routine TimeManager::ReadTime(std::function<void(bool)> callback) {
  auto& http = GetWorld().Get<HttpClient>();
  std::unique_ptr<HttpRequest> request = http.Get(firstSite, timeoutSeconds);
  while (!request->IsDone()) co_await NextFrame();
  if (request->Response().IsHttpError()) {
    request = http.Get(secondSite, timeoutSeconds);
    while (!request->IsDone()) co_await NextFrame();
  }

  const HttpResponse& answer = request->Response();
  std::optional<UtcTime> date;
  if (!answer.IsNetworkError() && !answer.IsHttpError()) {
    // Stamped before the delay, so that SinceAnswer counts the delay as time gone by.
    timeGetServerTimeSinceLevelLoad = static_cast<float>(Time().realNow);
    co_await RealSeconds(kAnswerDelay);
    date = ParseHttpDate(answer.Header("date"));
  }
  // Set before the callback runs, which may rely on it. Without a date an earlier reading stays.
  if (date) currentTime = InLocalZone(*date, GetWorld().Get<Clock>());
  if (callback) callback(date.has_value());
}

void TimeManager::CheckNewDay() {
  GameManager& game = GameManager::Instance();
  TimeInGame& lastLogin = game.userData.lastTimeLogin;
  const CalendarTime now = CurrentTimeServerNow();
  // A login never made is today's. One stamped ahead of the clock waits for the clock.
  if (lastLogin.Year == TimeInGame::kLastYear) lastLogin.SetTime(now);
  if (SecondsToMidnightAfter(lastLogin, now) < 0) {
    // Stamped first, so that no save holds the new day with the old stamp and starts it twice.
    lastLogin.SetTime(now);
    game.NewDay();
  }
  // Measured from the stamp as it now stands: the rest of today after a new day, or longer if the
  // stamp lies ahead.
  Extensions::DelayMethod(*this, SecondsToMidnightAfter(lastLogin, now), [this] { CheckNewDay(); });
}

}  // namespace yard
