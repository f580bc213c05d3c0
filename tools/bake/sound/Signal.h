#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/audio/WaveHeader.h"

namespace yard {

/// One channel of sound at `kSampleRate`; full scale is 1.
using Signal = std::vector<float>;

inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

inline size_t ToFrames(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

/// Adds `source` to `target` from frame `start` on, lengthening `target` if need be.
inline void MixInto(Signal& target, const Signal& source, size_t start, float gain) {
  if (target.size() < start + source.size()) target.resize(start + source.size());
  for (size_t frame = 0; frame < source.size(); ++frame) {
    target[start + frame] += source[frame] * gain;
  }
}

}  // namespace yard
