#pragma once

#include "engine/base/Math.h"

namespace yard {

class Json;
struct ReadContext;

/// Where in its parent a rectangle hangs. It stretches along each axis on which `min` and `max`,
/// which are fractions of the parent, differ.
struct Anchor {
  enum class Fitting {
    None,
    Cover,  ///< Keeps its shape, and is just large enough to leave no gap.
    Fit,    ///< Keeps its shape, and is just small enough to be seen whole.
    Free,   ///< Stays wherever its object is put.
  };

  static constexpr Anchor Stretch() { return {.min = {0, 0}, .max = {1, 1}}; }

  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};
  /// The point of the rectangle, as a fraction of it, that sits on the anchor.
  Vec2 align{0.5f, 0.5f};
  Fitting fitting = Fitting::None;
};

/// Room kept clear inside the edges of a rectangle.
struct Margins {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  constexpr Vec2 Size() const { return {left + right, bottom + top}; }
  constexpr Rect Inside(const Rect& rect) const {
    return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
  }
};

/// A rectangle of `size` whose point at the fractions `align` is the same point of `room`.
constexpr Rect AlignIn(const Rect& room, Vec2 size, Vec2 align) {
  const Vec2 corner = PointIn(room, align) - size * align;
  return {corner, corner + size};
}

/// `shape`, scaled to lie just inside `room`.
constexpr Vec2 FitInside(Vec2 shape, Vec2 room) {
  return shape * std::min(room.x / shape.x, room.y / shape.y);
}

/// A name, [x, y] or [left, bottom, right, top].
void Read(Json json, ReadContext& context, Anchor& field);
/// One number, [sides, top and bottom] or [left, bottom, right, top].
void Read(Json json, ReadContext& context, Margins& field);

}  // namespace yard
