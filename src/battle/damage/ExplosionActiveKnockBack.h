#pragma once

#include "engine/physics/PointEffector.h"

namespace yard {

/// The part of a hit effect that throws bodies back.
class ExplosionActiveKnockBack final : public Component {
 public:
  void ModifyStats(float force, float radius);

 private:
  void OnEnable() override { knockBack->SetActive(true); }

  Handle<Object> knockBack;
  Handle<PointEffector> knockBackEffector;
  Handle<CircleCollider> knockBackCollider;
  YARD_FIELDS(ExplosionActiveKnockBack, Component, knockBack, knockBackEffector, knockBackCollider)
};

}  // namespace yard
