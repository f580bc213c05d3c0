/*
 * Samples a Track's curves for one moment as a pose offset, a colour and an on/off state. A curve
 * without keys gives way to a neutral or resting value, so it changes nothing.
 */
#include "engine/animation/Track.h"

#include "engine/content/ContentError.h"

namespace yard {

Pose Track::OffsetAt(float time, const Timing& timing) const {
  const auto value = [&](const Curve<float>& curve, float atRest) {
    return curve.IsKeyed() ? curve.At(time, timing) : atRest;
  };
  // With scaleX at 2, scaleY not keyed and scale at 1.5, the result is 3 by 1.5.
  return {{value(x, 0), value(y, 0)},
          value(rotation, 0),
          Vec2{value(scaleX, 1), value(scaleY, 1)} * value(scale, 1)};
}

Color Track::ColorAt(float time, const Timing& timing, Color atRest) const {
  const Color tint = color.IsKeyed() ? color.At(time, timing) : atRest;
  // A keyed alpha replaces the tint's own, and is clamped because an ease such as OutBack
  // overshoots.
  return alpha.IsKeyed() ? tint.WithAlpha(Clamp01(alpha.At(time, timing))) : tint;
}

bool Track::IsActiveAt(float time, const Timing& timing) const {
  return !active.IsKeyed() || active.HeldAt(time, timing) != 0;
}

void Track::Check(const Timing& timing) const {
  ForEachField(*this, [&](std::string_view name, const auto& curve) {
    At(name, [&] { curve.Check(timing); });
  });
}

}  // namespace yard
