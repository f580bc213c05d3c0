/*
 * Measures how loud a signal seems, scales channels to a target and cleans up their ends. Loudness
 * feeds GainToReach, whose factor Level applies to all channels. TrimTail compares with a fixed
 * threshold, so it belongs after levelling.
 */
#include "bake/sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/Filter.h"

namespace yard {
namespace {

constexpr float kWindowSeconds = 0.1f;
constexpr float kWeakBassHertz = 90;  // Below this, ears and small speakers make little of a sound.
constexpr float kRumbleHertz = 28;
constexpr float kFlatResonance = 0.7f;
constexpr float kKnee = 0.55f;
constexpr float kCeiling = 0.89f;
constexpr float kTailThreshold = 0.003f;
constexpr float kTailFadeSeconds = 0.02f;

void HighPass(Signal& signal, float hertz) {
  Filter filter(kFlatResonance);
  for (float& sample : signal) sample = filter.Next(sample, hertz).high;
}

// Leaves samples up to the knee alone and bends the rest towards the ceiling, which they cannot
// pass: 1.0 becomes about 0.845. The slope is 1 at the knee, so the curve has no kink.
float RoundOff(float sample) {
  constexpr float kRoom = kCeiling - kKnee;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

float Loudness(const Signal& signal) {
  Signal heard = signal;
  HighPass(heard, kWeakBassHertz);
  const size_t window = ToFrames(kWindowSeconds);
  double energy = 0;
  double most = 0;
  for (size_t frame = 0; frame < heard.size(); ++frame) {
    energy += heard[frame] * heard[frame];
    // A running sum: the sample that leaves the window is taken off again.
    if (frame >= window) energy -= heard[frame - window] * heard[frame - window];
    most = std::max(most, energy);
  }
  // Divides by a full window even if the signal is shorter, so brief sounds measure quieter.
  // Silence gives minus infinity.
  return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

float GainToReach(const Signal& signal, float loudness) {
  // Decibels of amplitude, so 6 too few give a factor of about 2. Silence gives infinity, caught
  // below.
  const float gain = std::pow(10.0f, (loudness - Loudness(signal)) / 20);
  if (!std::isfinite(gain)) throw std::runtime_error("layers: they make no sound");
  return gain;
}

void CutRumble(Signal& signal) { HighPass(signal, kRumbleHertz); }

void Level(std::span<Signal> channels, float loudness) {
  Signal middle;
  for (const Signal& channel : channels) {
    MixInto(middle, channel, 0, 1 / static_cast<float>(channels.size()));
  }
  // One gain, measured on the average of the channels, keeps the balance between them.
  const float gain = GainToReach(middle, loudness);
  for (Signal& channel : channels) {
    for (float& sample : channel) sample = RoundOff(sample * gain);
  }
}

void TrimTail(Signal& signal) {
  while (!signal.empty() && std::abs(signal.back()) < kTailThreshold) signal.pop_back();
  // A signal that was trimmed to nothing gives a fade of 0, and the loop does not run.
  const size_t fade = std::min(ToFrames(kTailFadeSeconds), signal.size());
  for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
    // The last sample becomes 0. With a fade of 4, the factors from the end are 0, 0.25, 0.5 and
    // 0.75.
    signal[signal.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
  }
}

}  // namespace yard
