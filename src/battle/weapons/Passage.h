#pragma once

#include "engine/physics/Collider.h"

namespace yard {

/// A fighter's way through a teleport: it touches nothing until the passage ends, moves whole, and
/// is kept out of floors and walls. What flies free of the fighter takes no part.
class Passage {
 public:
  /// Switches the fighter's colliders off.
  void Begin(Object& fighter);
  void LockRotations();
  /// Moves the fighter by `offset`, or as near to that as it fits on the side of the scenery that
  /// `openPoint` is on. Where there is no room at all, it stays.
  void Move(Vec2 offset, Vec2 openPoint);
  /// Stands in for the fighter's colliders after a move. Call it every step.
  void KeepOutOfScenery();
  void SetVelocity(Vec2 velocity) const;
  /// Gives back what was taken. Does nothing when no passage is under way.
  void End();

 private:
  bool Fits(Vec2 offset, Vec2 openPoint) const;
  std::optional<Vec2> FindRoom(Vec2 offset, Vec2 openPoint) const;
  void Shift(Vec2 offset);
  Vec2 Landmark() const;

  Handle<Object> traveller;
  std::vector<Handle<Collider>> colliders;
  std::vector<Handle<Body>> bodies;
  /// What this passage took, and so must give back.
  std::vector<Handle<Collider>> switchedOff;
  std::vector<Handle<Body>> locked;
  /// Where the fighter last was in the open.
  Vec2 lastOpenPoint;
};

}  // namespace yard
