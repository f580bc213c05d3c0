#pragma once

#include <optional>
#include <string>

#include "core/time/CalendarTime.h"
#include "engine/scene/Component.h"

namespace yard {

/// Reads the time from a web server once in a run, and then starts a new day at each UTC midnight.
class TimeManager : public Component {
 public:
  /// The second is asked only after an HTTP error from the first.
  std::string firstSite;
  std::string secondSite;
  float timeoutSeconds = 10;
  YARD_FIELDS(TimeManager, Component, firstSite, secondSite, timeoutSeconds)

  /// The server's time in the device's zone. It does not move on while the game runs.
  CalendarTime currentTime = kEarliestTime;
  /// Real seconds from the application's start to the server's answer.
  float timeGetServerTimeSinceLevelLoad = 0;

  /// The device's UTC clock when this was created.
  CalendarTime CurrentTimeServerTimeZoneZero() const { return utcAtCreation; }
  /// That, moved on by the real time since the server's answer, minimised or not. The day is
  /// stamped by it, though its timer waits only while the game runs.
  CalendarTime CurrentTimeServerNow() const;
  /// What cool-downs run on: `currentTime` moved on likewise, or the device's local time while that
  /// has not been read.
  CalendarTime RunningTime() const;

  /// Tells the callback whether `currentTime` could be read.
  void GetTime(std::function<void(bool)> callback);
  /// Starts a new day if one has begun since the last login, and comes back at the next midnight,
  /// counted in game time.
  void CheckNewDay();

  void CheckContent() const override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;
  bool IsRead() const { return currentTime != kEarliestTime; }
  std::chrono::milliseconds SinceAnswer() const;
  Routine ReadTime(std::function<void(bool)> callback);

  CalendarTime utcAtCreation;
  // The world's clocks stand still while the game is minimised, and the day goes on.
  std::optional<UtcTime> pausedAt;
  std::chrono::milliseconds timeAway{0};
};

}  // namespace yard
