/*
 * Works out frame times and sleeps from the clock readings it is given.
 */
#include "engine/application/FramePacer.h"

#include <algorithm>
#include <utility>

namespace yard {

double FramePacer::SecondsToWait(double now, double framesPerSecond) {
  const double period = framesPerSecond > 0 ? 1 / framesPerSecond : 0;
  // With a period of 0.1 and due at 1.0, a now of 1.05 gives 1.1 and a wait of 0.05; a now of 5
  // gives 4.9, so at most one period is caught up.
  due = std::max(due + period, now - period);
  return std::max(0.0, due - now);
}

double FramePacer::BeginFrame(double now) { return now - std::exchange(lastStart, now); }

}  // namespace yard
