/*
 * Swings its body back towards upright at a speed set by the sine of half the tilt.
 */
#include "battle/fighter/Balance.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Balance)

void Balance::OnStep() {
  constexpr float kStunFade = 1.1f;
  constexpr float kStiffness = -5000;

  if (stun < 1) {
    rigid->TurnBy(revSpeed * kStepLength);
  } else {
    // A stun of 3 falls to 1.82 and then 0.74, so two steps go uncorrected.
    stun = (stun - 1) / kStunFade;
  }
  revSpeed = std::sin(ToRadians(rigid->Rotation()) / 2) * kStiffness;
}

}  // namespace yard
