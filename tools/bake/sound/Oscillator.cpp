#include "bake/sound/Oscillator.h"

#include "engine/base/Math.h"

namespace yard {
namespace {

constexpr float kHighestStep = 0.45f;  // Cycles per sample; a pitch above half would alias.
constexpr float kPickHardness = 0.45f;
constexpr float kOffsetTracking = 0.005f;
constexpr float kPopDecay = 0.96f;  // Per sample.

float Fraction(float cycles) { return cycles - std::floor(cycles); }

/// Rounds off a jump at phase 0 over two samples, which removes most of its aliasing.
float EdgeCorrection(float phase, float step) {
  const float after = std::max(1 - phase / step, 0.0f);
  const float before = std::max(1 - (1 - phase) / step, 0.0f);
  return before * before - after * after;
}

float Saw(float phase, float step) { return 2 * phase - 1 - EdgeCorrection(phase, step); }

}  // namespace

Oscillator::Oscillator(const Layer& layer, uint64_t seed)
    : wave(layer.wave), fmRatio(layer.fm.ratio), random(seed) {}

float Oscillator::Next(float hertz, float fmDepth) {
  const float step = hertz / kSampleRate;
  if (step > kHighestStep) return 0;
  switch (wave) {
    case Waveform::Noise:
      return random.Range(-1.0f, 1.0f);
    case Waveform::Crackle:
      return Crackle(step);
    case Waveform::Pluck:
      return Pluck(1 / step);
    default:
      return Periodic(step, fmDepth);
  }
}

float Oscillator::Periodic(float step, float fmDepth) {
  const float bent = fmDepth > 0 ? Fraction(phase + fmDepth * std::sin(kTurn * fmPhase)) : phase;
  phase = Fraction(phase + step);
  fmPhase = Fraction(fmPhase + step * fmRatio);
  switch (wave) {
    case Waveform::Triangle:
      return 1 - 4 * std::abs(Fraction(bent + 0.25f) - 0.5f);
    case Waveform::Saw:
      return Saw(bent, step);
    case Waveform::Square:
      return Saw(Fraction(bent + 0.5f), step) - Saw(bent, step);
    default:
      return std::sin(kTurn * bent);
  }
}

// One period of noise goes round a loop that dulls it a little on every pass.
float Oscillator::Pluck(float period) {
  // Averaging two neighbours delays by half a sample, which counts towards the period.
  const float source = static_cast<float>(history.size()) - period - 0.5f;
  if (source < 0) {
    last = Lerp(last, random.Range(-2.0f, 2.0f), kPickHardness);
  } else {
    const auto index = static_cast<size_t>(source);
    const float earlier = Lerp(history[index], history[index + 1], Fraction(source));
    const float later = Lerp(history[index + 1], history[index + 2], Fraction(source));
    last = (earlier + later) / 2;
  }
  history.push_back(last);
  // Whatever offset the noise had circles for ever, so it is tracked and taken away.
  offset = Lerp(offset, last, kOffsetTracking);
  return last - offset;
}

float Oscillator::Crackle(float chance) {
  last = random.Value() < chance ? random.Range(0.5f, 2.0f) : last * kPopDecay;
  return last * random.Range(-1.0f, 1.0f);
}

}  // namespace yard
