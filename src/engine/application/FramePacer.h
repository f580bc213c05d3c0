#pragma once

namespace yard {

/// Keeps a loop to its frame rate. Times are seconds on any steady clock.
class FramePacer {
 public:
  explicit FramePacer(double now) : lastStart(now), due(now) {}

  /// How long to sleep before the next frame. A little lateness is made up for; a stall is not.
  double SecondsToWait(double now, double framesPerSecond);
  /// The real time since the previous frame began.
  double BeginFrame(double now);

 private:
  double lastStart;
  double due;
};

}  // namespace yard
