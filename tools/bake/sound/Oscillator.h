#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"
#include "engine/base/Random.h"

namespace yard {

/// The raw source of a layer: one waveform at a pitch that may change with every sample.
class Oscillator {
 public:
  Oscillator(const Layer& layer, uint64_t seed);

  float Next(float hertz, float fmDepth);

 private:
  float Periodic(float step, float fmDepth);
  float Pluck(float period);
  float Crackle(float chance);

  Waveform wave;
  float fmRatio;
  Random random;
  float phase = 0;  // In cycles, as is the modulator's.
  float fmPhase = 0;
  float last = 0;
  float offset = 0;
  Signal history;  // What a plucked string has sounded so far.
};

}  // namespace yard
