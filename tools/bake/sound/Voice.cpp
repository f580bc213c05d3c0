/*
 * Renders the layers of a patch for one tone. RenderLayers plays each layer as often as its repeat
 * asks and mixes the results; RenderLayer computes a layer frame by frame, from oscillators
 * through drive and filters to envelope and tremolo. Sweeps, envelope and wobbles are all
 * functions of the frame's time, while the oscillators carry state from sample to sample.
 */
#include "bake/sound/Voice.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Oscillator.h"
#include "engine/base/Math.h"

namespace yard {
namespace {

constexpr float kSemitonesPerOctave = 12;

/// Moves by equal ratios, as the ear hears pitch, unless an end is zero.
float ValueAt(const Sweep& sweep, float progress) {
  if (sweep.empty()) return 0;
  const float position = progress * static_cast<float>(sweep.size() - 1);
  const auto index = static_cast<size_t>(position);
  // At the end of the glide there is no next value to move towards. This also covers a sweep of
  // one value.
  if (index + 1 >= sweep.size()) return sweep.back();
  const float from = sweep[index];
  const float to = sweep[index + 1];
  const float t = position - static_cast<float>(index);
  // Halfway from 200 to 800 is 400 by ratio, where a straight line would give 500. The ratio needs
  // both ends above zero.
  return from > 0 && to > 0 ? from * std::pow(to / from, t) : Lerp(from, to, t);
}

/// Falls like a struck thing, fast at first, but reaches zero.
float DieAway(float progress) {
  // Clamping keeps the result at 1 until the fall begins, which is how Envelope stays level
  // through attack and hold. Halfway through, 0.125 is left.
  const float left = 1 - Clamp01(progress);
  return left * left * left;
}

float Envelope(const Layer& layer, Tone tone, float time) {
  const float rise = Clamp01(time / layer.attack);
  const float fall = DieAway((time - layer.attack - layer.hold) / layer.decay);
  const float release = layer.release > 0 ? DieAway((time - tone.seconds) / layer.release) : 1;
  return rise * rise * fall * release;
}

float Swing(const Wobble& wobble, float time) {
  return wobble.depth > 0 ? wobble.depth * std::sin(kTurn * wobble.rate * time) : 0;
}

Signal RenderLayer(const Layer& layer, Tone tone, Random& seeds) {
  const float fullLength = layer.attack + layer.hold + layer.decay;
  // A release can only shorten a layer: with a full length of 2 seconds, a note of 0.5 and a
  // release of 0.1 make 0.6 seconds.
  const float length =
      layer.release > 0 ? std::min(fullLength, tone.seconds + layer.release) : fullLength;
  const float glide = layer.glide > 0 ? layer.glide : fullLength;

  std::vector<Oscillator> oscillators;
  while (oscillators.size() < layer.partials.size()) oscillators.emplace_back(layer, seeds.Next());
  // Keeps the power of unrelated partials about constant, however many there are: four of them get
  // 0.5 each.
  const float share = 1 / std::sqrt(static_cast<float>(oscillators.size()));
  Filter low(layer.resonance);
  Filter band(layer.resonance);
  Filter high(layer.resonance);

  Signal signal(ToFrames(length));
  for (size_t frame = 0; frame < signal.size(); ++frame) {
    const float time = static_cast<float>(frame) / kSampleRate;
    const float progress = Clamp01(time / glide);
    const float hertz = tone.hertz * ValueAt(layer.pitch, progress) *
                        std::exp2(Swing(layer.vibrato, time) / kSemitonesPerOctave);
    const float fmDepth = ValueAt(layer.fm.depth, progress);

    float sample = 0;
    for (size_t index = 0; index < oscillators.size(); ++index) {
      sample += share * oscillators[index].Next(hertz * layer.partials[index], fmDepth);
    }
    // Zero must skip this step, as it would otherwise silence the layer. Drive comes before the
    // filters so that they also shape the overtones it adds.
    if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
    if (!layer.lowPass.empty()) sample = low.Next(sample, ValueAt(layer.lowPass, progress)).low;
    if (!layer.bandPass.empty()) sample = band.Next(sample, ValueAt(layer.bandPass, progress)).band;
    if (!layer.highPass.empty()) sample = high.Next(sample, ValueAt(layer.highPass, progress)).high;
    signal[frame] = sample * Envelope(layer, tone, time) * (1 + Swing(layer.tremolo, time));
  }
  return signal;
}

}  // namespace

Signal RenderLayers(std::span<const Layer> layers, Tone tone) {
  // A fixed seed makes equal tones sound equal on every call. Layers and repeats draw from it in
  // turn, so changing their order changes the seeds they get.
  Random seeds(1);
  Signal sum;
  for (const Layer& layer : layers) {
    Tone repeated = tone;
    float gain = layer.gain;
    for (int index = 0; index < layer.repeat.count; ++index) {
      const float start = layer.at + layer.repeat.every * static_cast<float>(index);
      MixInto(sum, RenderLayer(layer, repeated, seeds), ToFrames(start), gain);
      // Changes build up: with a pitch of 0.5 and a gain of 0.8, the third time plays at 0.25 of
      // the pitch and 0.64 of the gain.
      repeated.hertz *= layer.repeat.pitch;
      gain *= layer.repeat.gain;
    }
  }
  return sum;
}

}  // namespace yard
