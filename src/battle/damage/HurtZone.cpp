#include "battle/damage/HurtZone.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(HurtZone)

void HurtZone::OnEnable() {
  age = 0;
  collider->SetEnabled(false);
}

void HurtZone::OnStep() {
  ++age;
  const float reach = shakeSpeed * kStepLength / 2;
  const Vec2 shake{age % 2 == 0 ? reach : -reach, 0};
  GetObject().SetPosition(GetObject().Parent()->Position() + shake);
  // Off on the first step too, when the body is not yet up to speed.
  collider->SetEnabled(age % period != 1);
}

}  // namespace yard
