#include "bake/sound/Room.h"

#include <array>

#include "engine/base/Math.h"

namespace yard {
namespace {

constexpr int kEchoes = 4;
constexpr float kEchoFeedback = 0.4f;

// Delays in frames. They are primes, so that their reflections do not pile up into a pitch.
constexpr std::array<size_t, 6> kWallDelays = {1049, 1193, 1327, 1459, 1601, 1747};
constexpr std::array<size_t, 3> kScatterDelays = {131, 347, 563};
constexpr size_t kRightEarDelay = 38;
constexpr float kScatter = 0.6f;
constexpr float kWallBrightness = 0.6f;
constexpr float kInaudible = 0.001f;
// Keeps a dying tail away from the tiniest floats, which are slow to work with.
constexpr float kFloor = 1e-20f;

/// Sound going back and forth between two walls, as loud in all as what went in.
Signal Reflect(const Signal& dry, size_t delay, float seconds) {
  const float feedback = std::pow(kInaudible, static_cast<float>(delay) / (seconds * kSampleRate));
  const float input = std::sqrt(1 - feedback * feedback);
  Signal wet(dry.size());
  float dulled = 0;
  for (size_t frame = delay; frame < wet.size(); ++frame) {
    dulled = Lerp(dulled, wet[frame - delay], kWallBrightness);
    wet[frame] = dry[frame - delay] * input + dulled * feedback + kFloor;
  }
  return wet;
}

/// Smears reflections in time without colouring them.
void Scatter(Signal& signal, size_t delay) {
  Signal line(delay);
  for (size_t frame = 0; frame < signal.size(); ++frame) {
    float& delayed = line[frame % delay];
    const float fed = signal[frame] + delayed * kScatter;
    signal[frame] = delayed - fed * kScatter;
    delayed = fed;
  }
}

void AddReverb(Signal& signal, Ambience reverb, Ear ear) {
  const size_t offset = ear == Ear::Right ? kRightEarDelay : 0;
  signal.resize(signal.size() + ToFrames(reverb.time));
  Signal wet;
  for (const size_t delay : kWallDelays) {
    MixInto(wet, Reflect(signal, delay + offset, reverb.time), 0, 1);
  }
  for (const size_t delay : kScatterDelays) Scatter(wet, delay + offset);
  MixInto(signal, wet, 0, reverb.mix / std::sqrt(static_cast<float>(kWallDelays.size())));
}

}  // namespace

Signal InRoom(const Signal& dry, const Patch& patch, Ear ear) {
  Signal signal = dry;
  float gain = patch.echo.mix;
  for (size_t echo = 1; echo <= kEchoes && gain > 0; ++echo) {
    MixInto(signal, dry, ToFrames(patch.echo.time) * echo, gain);
    gain *= kEchoFeedback;
  }
  if (patch.reverb.mix > 0) AddReverb(signal, patch.reverb, ear);
  return signal;
}

}  // namespace yard
