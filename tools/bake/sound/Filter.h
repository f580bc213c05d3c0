/*
 * Splits a signal into low, band and high parts, one sample at a time. Each call builds on the
 * state left by the last, so every signal needs a filter of its own.
 */
#pragma once

#include <cmath>

#include "bake/sound/Signal.h"

namespace yard {

/// A two-pole state-variable filter, which stays stable however fast its cut-off moves.
class Filter {
 public:
  struct Bands {
    float low;
    float band;
    float high;
  };

  // Resonance must not be 0, as damping is its inverse.
  explicit Filter(float resonance) : damping(1 / resonance) {}

  Bands Next(float input, float hertz) {
    // The tangent is recomputed only when the cut-off moves. It grows without limit towards half
    // the sample rate, so the cut-off must stay below that.
    if (hertz != cutoff) {
      cutoff = hertz;
      slope = std::tan(kTurn / 2 * cutoff / kSampleRate);
    }
    const float high =
        (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = band + slope * high;
    lowState = low + slope * band;
    return {low, band, high};
  }

 private:
  float damping;
  float cutoff = 0;
  float slope = 0;
  float bandState = 0;
  float lowState = 0;
};

}  // namespace yard
