#include "battle/weapons/electric/ElectricBall.h"

#include "battle/damage/Spawning.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "core/sound/AudioClipManager.h"
#include "engine/content/ComponentType.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(ElectricBall)

void ElectricBall::OnTrigger(const Contact& contact) {
  if (!baseCharacterDirection) return;
  if (!explosion || !explosion->IsActive()) {
    explosion = GetWorld().Use<ObjectPool>().Spawn(*explosionTemplate, GetObject().Position());
  }
  if (!IsCarried(impact, GetObject())) {
    impact = SpawnFor(*baseCharacterDirection, *hitBoxDamage, {.parent = &GetObject()});
  }
  // Whatever it touches: a floor's parent is its map, and what is loose there stiffens too.
  Freeze(contact.OtherObject());
  AudioClipManager::Instance().PlaySound(SoundName::PowerLance);
}

void ElectricBall::OnDisable() {
  FreezingShot::OnDisable();
  DespawnCarried(impact, GetObject());
}

}  // namespace yard
