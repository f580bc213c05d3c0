#pragma once

#include "engine/physics/PointEffector.h"

namespace yard {

/// The part of a hit effect that throws bodies back.
class ExplosionActiveKnockBack final : public Component {
 public:
  /// Until the effect goes back to its pool.
  void ModifyStats(float force, float radius);

 private:
  void OnCreate() override;
  void OnEnable() override { knockBack->SetActive(true); }
  void OnDisable() override { ModifyStats(ownForce, ownRadius); }

  Handle<Object> knockBack;
  Handle<PointEffector> knockBackEffector;
  Handle<CircleCollider> knockBackCollider;
  YARD_FIELDS(ExplosionActiveKnockBack, Component, knockBack, knockBackEffector, knockBackCollider)

  /// As the template has them.
  float ownForce = 0;
  float ownRadius = 0;
};

}  // namespace yard
