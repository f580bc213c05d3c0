/*
 * Moves a dragon's head and coils along one sine path, placing each part by a step count rather
 * than by its neighbour's position. Switching on fixes the launch point and spawns the hit box as
 * a child; switching off despawns it.
 */
#include "battle/weapons/fire/DragonMove.h"

#include "battle/damage/Spawning.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "engine/content/ComponentType.h"
#include "engine/render/views/SpriteView.h"

namespace yard {

YARD_COMPONENT(DragonMove)

void DragonMove::OnEnable() {
  age = 0;
  launchX = GetObject().Position().x;
  GetObject().SetRotation(IsFlip() ? 180 : 0);
  // At 180 degrees the sprites would hang upside down, so a flip in y rights them.
  dragonSprite->flipY = IsFlip();
  for (const Handle<SpriteView>& coil : coils) coil->flipY = IsFlip();
  if (!baseCharacterDirection) return;
  hitBox =
      SpawnFor(*baseCharacterDirection, *hitboxDamage, {.damage = damage, .parent = &GetObject()});
}

void DragonMove::OnDisable() { DespawnCarried(hitBox, GetObject()); }

void DragonMove::OnStep() {
  int step = ++age;
  PutOnPath(GetObject(), step);
  for (const Handle<SpriteView>& coil : coils) {
    // At age 10 with 4 steps per coil, the coils stand at steps 6, 2 and 0. The clamp holds those
    // whose turn has not come at the launch x.
    step = std::max(step - stepsPerCoil, 0);
    PutOnPath(coil->GetObject(), step);
  }
}

Vec2 DragonMove::PathAt(int step) const {
  // The wave goes by the game's time, not by the dragon's age.
  const double seconds = static_cast<double>(Time().stepCount - age + step) * kStepLength;
  const float travel = speed * kStepLength * static_cast<float>(IsFlip() ? -step : step);
  const auto wave = static_cast<float>(std::sin(speedUpDown * seconds));
  return {launchX + travel, yPos + wave * distanceUpDown};
}

void DragonMove::PutOnPath(Object& part, int step) const {
  const Vec2 position = PathAt(step);
  // The heading comes from the last step's travel, so at step 0 it looks back to step -1.
  part.SetPositionAndRotation(position, (position - PathAt(step - 1)).Angle());
}

}  // namespace yard
