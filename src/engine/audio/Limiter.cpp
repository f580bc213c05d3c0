#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/WaveHeader.h"

namespace yard {
namespace {

// Many cycles of the lowest note, so that the gain does not follow the waveform and distort it.
constexpr float kReleaseSeconds = 0.25f;
constexpr float kReleasePerFrame = 1 - 1 / (kReleaseSeconds * kSampleRate);

}  // namespace

void Limiter::Process(std::span<float> samples) {
  for (size_t left = 0; left + 1 < samples.size(); left += 2) {
    recentPeak = std::max({recentPeak * kReleasePerFrame, std::abs(samples[left]),
                           std::abs(samples[left + 1]), kCeiling});
    const float gain = kCeiling / recentPeak;
    samples[left] *= gain;
    samples[left + 1] *= gain;
  }
}

}  // namespace yard
