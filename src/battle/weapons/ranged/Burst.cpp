/*
 * Spawns a projectile's parting effect for the owner that its damage controller names, and does
 * nothing if effect or owner is missing.
 */
#include "battle/weapons/ranged/Burst.h"

#include "battle/damage/CharacterDamageController.h"
#include "battle/damage/Spawning.h"
#include "battle/fighter/BaseCharacterDirection.h"

namespace yard {

void BurstFrom(const Object& projectile, const Template* effect) {
  const auto& owner = projectile.Require<CharacterDamageController>().baseCharacterDirection;
  if (effect && owner) SpawnFor(*owner, *effect, {.position = projectile.Position()});
}

}  // namespace yard
