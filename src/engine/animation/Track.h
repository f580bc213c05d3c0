#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"

namespace yard {

/// The curves of one animated thing. Those of its pose count from where it rests: x, y and rotation
/// are added, and the scales multiply. The others replace the value.
struct Track {
  Curve<float> x;
  Curve<float> y;
  Curve<float> rotation;
  Curve<float> scale;
  Curve<float> scaleX;
  Curve<float> scaleY;
  Curve<Color> color;
  Curve<float> alpha;
  /// 1 or 0, which holds until the next key.
  Curve<float> active;

  bool Moves() const { return x.IsKeyed() || y.IsKeyed(); }
  bool Scales() const { return scale.IsKeyed() || scaleX.IsKeyed() || scaleY.IsKeyed(); }
  bool Tints() const { return color.IsKeyed() || alpha.IsKeyed(); }

  /// The change from the pose at rest.
  Pose OffsetAt(float time, const Timing& timing) const;
  Color ColorAt(float time, const Timing& timing, Color atRest) const;
  /// True where `active` is not keyed.
  bool IsActiveAt(float time, const Timing& timing) const;
  /// Throws when a curve does not fit the timing.
  void Check(const Timing& timing) const;
};
BOOST_DESCRIBE_STRUCT(Track, (), (x, y, rotation, scale, scaleX, scaleY, color, alpha, active))

}  // namespace yard
