/*
 * Notes the effect's own force and radius on creation, and lets a hit box replace the live values
 * on its effector and collider.
 */
#include "battle/damage/ExplosionActiveKnockBack.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(ExplosionActiveKnockBack)

void ExplosionActiveKnockBack::OnCreate() {
  ownForce = knockBackEffector->forceMagnitude;
  ownRadius = knockBackCollider->radius;
}

void ExplosionActiveKnockBack::ModifyStats(float force, float radius) {
  knockBackEffector->forceMagnitude = force;
  knockBackCollider->radius = radius;
}

}  // namespace yard
