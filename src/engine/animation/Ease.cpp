/*
 * Turns linear progress into eased progress. Most shapes are written once, in their accelerating
 * form, and `Out` and `InOut` mirror them into the others; `Bounce` is written directly as its
 * decelerating form.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

namespace yard {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(ToRadians(90 * t)); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kPull = 1.7f;  // Dips by a tenth.
  return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
  // Ends on a quarter swing, so that the sine is 1 at t = 1: 1170 degrees are three turns and 90.
  constexpr float kSwings = 3.25f;
  constexpr float kHalvings = 10;
  return std::exp2(kHalvings * (t - 1)) * std::sin(ToRadians(360 * kSwings * t));
}

/// A fall and three bounces, each half as long as the one before and so a quarter as high.
float Bounce(float t) {
  constexpr float kFallsInAll = 2.75f;
  float fromPeak = t * kFallsInAll;
  float halfArc = 1;
  while (fromPeak > halfArc) {
    // Moves on to the next peak, half of this arc plus half of the next, shorter one. For t = 0.5,
    // 1.375 becomes -0.125 with a half arc of 0.5, giving 1 - 0.25 + 0.0156, about 0.77.
    fromPeak -= halfArc * 1.5f;
    halfArc /= 2;
  }
  return 1 - Quad(halfArc) + Quad(fromPeak);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5: with `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Pins both ends exactly. In between, the back and elastic shapes may leave the range 0 to 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      // The jump to 1 happens in the check for t >= 1 above.
      return 0;
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      return InOut(Back, t);
    case Ease::OutElastic:
      return Out(Elastic, t);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}

}  // namespace yard
