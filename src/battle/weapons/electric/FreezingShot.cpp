#include "battle/weapons/electric/FreezingShot.h"

#include "battle/weapons/electric/Stiffness.h"

namespace yard {

void FreezingShot::Freeze(Object& struck) {
  if (!struck.Parent()) return;
  victim = struck;
  Stiffness::Of(*struck.Parent()).Freeze();
  count = Stiffness::kFreezeSteps;
}

void FreezingShot::OnStep() {
  // Runs out a step after the freeze it caused has ended (see Stiffness), as a new hit waits for 0.
  if (count > 0) --count;
}

void FreezingShot::OnFrame() {
  const bool crackles = IsFreezing() && victim;
  if (crackles) sparks->SetPosition(victim->Position());
  sparks->SetActive(crackles);
}

}  // namespace yard
