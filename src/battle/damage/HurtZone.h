#pragma once

#include "engine/physics/Collider.h"

namespace yard {

/// Lets a hit box that stays at its parent strike like one that is swung. Hits need speed and a new
/// contact, so its kinematic body shakes on the spot and its collider is renewed every few steps.
class HurtZone final : public Component {
 private:
  void OnEnable() override;
  void OnStep() override;

  Handle<Collider> collider;
  /// Steps between two hits.
  int period = 1;
  float shakeSpeed = 0;
  YARD_FIELDS(HurtZone, Component, collider, period, shakeSpeed)

  int age = 0;
};

}  // namespace yard
