#pragma once

#include <box2d/box2d.h>

#include <stdexcept>

#include "engine/base/Math.h"

// For this folder's source files only.

namespace yard {

class Collider;

/// Box2D asserts on a NaN, so none may pass.
inline float Finite(float value) {
  if (!std::isfinite(value)) throw std::domain_error("a physics value is not a finite number");
  return value;
}

inline b2Vec2 ToNative(Vec2 vector) { return {Finite(vector.x), Finite(vector.y)}; }
inline Vec2 FromNative(b2Vec2 vector) { return {vector.x, vector.y}; }

inline Collider& ColliderOf(b2Fixture& fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Room for a collider's shape, whichever kind it is.
struct NativeShape {
  b2CircleShape circle;
  b2PolygonShape polygon;
};

}  // namespace yard
