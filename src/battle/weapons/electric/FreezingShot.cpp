#include "battle/weapons/electric/FreezingShot.h"

#include "battle/Countdown.h"
#include "battle/weapons/electric/Stiffness.h"

namespace yard {

void FreezingShot::Freeze(Object& struck) {
  if (!struck.Parent()) return;
  victim = struck;
  Stiffness::Of(*struck.Parent()).Freeze();
  count = Stiffness::kFreezeSteps;
}

void FreezingShot::OnStep() {
  if (CountDown(count)) count = 0;
}

void FreezingShot::OnFrame() {
  const bool crackles = IsFreezing() && victim;
  if (crackles) sparks->SetPosition(victim->Position());
  sparks->SetActive(crackles);
}

}  // namespace yard
