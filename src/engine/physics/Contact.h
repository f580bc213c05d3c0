#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace yard {

/// Two colliders that have begun or ceased to touch, as seen from one of them.
struct Contact {
  Collider& own;
  Collider& other;
  /// In the world. There are none for a trigger, or when a contact ends.
  std::span<const Vec2> points;
  /// Of the other collider, against this one, before the two collided.
  Vec2 relativeVelocity;

  Object& OtherObject() const { return other.GetObject(); }
};

}  // namespace yard
