#pragma once

#include "engine/physics/Body.h"

class b2RevoluteJoint;

namespace yard {

/// Pins its object's body to another. Its angle is the connected body's rotation minus its own,
/// counted from how the template poses the two. When it is switched on, its own body is brought to
/// the other. The public fields may be changed at any time.
class Hinge final : public Component {
 public:
  /// Where the pin is on its own body.
  Vec2 anchor;
  bool useLimits = false;
  float minAngle = 0;
  float maxAngle = 0;

  /// Leaves `useLimits` as it is.
  void SetLimits(float min, float max) {
    minAngle = min;
    maxAngle = max;
  }

  /// Within half a turn of the middle of its limits.
  float Angle() const;
  /// How far apart the two ends of the pin have been pulled.
  float Gap() const;

  void CheckContent() const override;

 private:
  friend class Physics;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 ConnectedPoint() const;
  void Reconcile();
  void CreateJoint(Vec2 scaledAnchor);
  void DestroyJoint();

  Handle<Body> connected;
  YARD_FIELDS(Hinge, Component, connected, anchor, useLimits, minAngle, maxAngle)

  Body* own = nullptr;
  Vec2 connectedAnchor;
  float restAngle = 0;
  b2RevoluteJoint* joint = nullptr;
};

}  // namespace yard
