/*
 * Drives a foot's lift from its contacts: landing on the ground starts it, and OnStep moves the
 * body until contact ends or the time runs out.
 */
#include "battle/fighter/Foot.h"

#include "battle/Sides.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Contact.h"

namespace yard {

YARD_COMPONENT(Foot)

namespace {

constexpr float kBaseLift = 5.5f;
constexpr int kLongestLift = 100;
constexpr int kGroundedCooldown = 100;

}  // namespace

void Foot::OnStep() {
  if (canJump) rigid->MoveBy(jump * kStepLength);
  // Caps the lift at 100 steps, so a foot that stays down does not go on lifting.
  if (++timeControl > kLongestLift) canJump = false;
}

void Foot::OnContact(const Contact& contact) {
  if (contact.OtherObject().tag != tags::kGround) return;
  timeControl = 0;
  jump.y = forceJump + kBaseLift;
  canJump = true;
  // Well over the 30 that FollowHold asks for, so this enables the holds.
  baseCharacterDirection->cooldown = kGroundedCooldown;
}

void Foot::OnContactEnd(const Contact& contact) {
  canJump = false;
  if (contact.OtherObject().tag == tags::kGround) {
    baseCharacterDirection->cooldown = kGroundedCooldown;
  }
}

}  // namespace yard
