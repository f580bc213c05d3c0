#pragma once

#include <cstdint>

namespace yard {

/// Seconds in one physics step.
inline constexpr float kStepLength = 0.02f;

/// Which clock a wait, a timer or a tween runs on.
enum class TimeBase { Scaled, Real };

/// The world's clocks, in seconds. The game sets `scale`, `isHeld` and `targetFrameRate`.
struct GameTime {
  float scale = 1;
  /// Stops scaled time whatever the scale, and leaves the scale as it is.
  bool isHeld = false;
  int targetFrameRate = 60;

  float frameTime = 0;
  float realFrameTime = 0;
  double now = 0;
  double realNow = 0;

  int64_t frameCount = 0;
  int64_t stepCount = 0;
  /// How far the frame is past the last step, from 0 to 1.
  float stepFraction = 0;

  double Now(TimeBase base) const { return base == TimeBase::Scaled ? now : realNow; }
  float FrameTime(TimeBase base) const {
    return base == TimeBase::Scaled ? frameTime : realFrameTime;
  }
};

}  // namespace yard
