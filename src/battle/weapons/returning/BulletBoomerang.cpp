/*
 * Pulls the thrown weapon towards the hand at every step, and answers a touch on the opposing side
 * with one hit box.
 */
#include "battle/weapons/returning/BulletBoomerang.h"

#include "battle/Sides.h"
#include "battle/damage/Spawning.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(BulletBoomerang)

void BulletBoomerang::Return() {
  constexpr float kSpringLength = 5;
  const Vec2 toHand = handLeft->Position() - myRigid->Position();
  distance = toHand.Length();
  // The pull grows with distance: at 10 units and the default 0.4 it is 10 * 0.4 / 5 = 0.8.
  myRigid->AddForce(toHand * (speedReturn / kSpringLength));
}

void BulletBoomerang::OnTrigger(const Contact& contact) {
  const LayerMask targets = baseCharacterDirection->IsPlayerOne()
                                ? LayerMask(layers::kEnemy) | layers::kEnemyAttack
                                : LayerMask(layers::kPlayer) | layers::kPlayerAttack;
  if (!targets.Contains(contact.OtherObject().GetLayer())) return;
  // Off until the catch, so one throw cannot hit twice.
  colliderBoom->SetEnabled(false);
  SpawnFor(*baseCharacterDirection, *hitBoxTemplate, {.position = myRigid->Position()});
  Return();
}

}  // namespace yard
