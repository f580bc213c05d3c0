#pragma once

#include "engine/base/Math.h"

namespace yard {

/// Maps one 2D space into another: where its two axes and its origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    return {right * scale.x, right.Perpendicular() * scale.y, position};
  }
  static constexpr Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }

  constexpr Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Point(Vec2 point) const { return origin + Vector(point); }
  /// The upright rectangle around a mapped one.
  constexpr Rect Around(const Rect& rect) const {
    return Rect{Point(rect.min), Point(rect.min)}
        .Including(Point({rect.max.x, rect.min.y}))
        .Including(Point({rect.min.x, rect.max.y}))
        .Including(Point(rect.max));
  }

  constexpr float Determinant() const { return Cross(xAxis, yAxis); }
  constexpr bool IsMirrored() const { return Determinant() < 0; }

  /// A map that has collapsed has no inverse; everything then maps back to the origin.
  constexpr Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{
        Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  constexpr bool operator==(const Affine&) const = default;
};

}  // namespace yard
