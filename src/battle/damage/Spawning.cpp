/*
 * Puts weapon objects into the world through the shared ObjectPool and ties them to a fighter.
 * SpawnFor prepares the object in a callback that it hands to the pool, and BurstFrom goes through
 * SpawnFor with the owner read from the projectile's hit box. The carried pair checks the parent
 * before trusting a stored handle.
 */
#include "battle/damage/Spawning.h"

#include "battle/Sides.h"
#include "battle/damage/CharacterDamageController.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

Handle<Object> SpawnFor(BaseCharacterDirection& owner, const Template& source, const Shot& shot) {
  const auto setUp = [&](Object& spawned) {
    constexpr LayerMask kAttacks = LayerMask(layers::kPlayerAttack) | layers::kEnemyAttack;
    spawned.ForEachInTree([&](Object& part) {
      if (kAttacks.Contains(part.GetLayer())) part.SetLayer(owner.GetObject().GetLayer());
    });
    spawned.ForEach<CharacterDamageController>([&](CharacterDamageController& hitBox) {
      hitBox.baseCharacterDirection = owner;
      hitBox.damage = shot.damage.value_or(hitBox.damage);
    });
    // Only a shot with an impulse needs a Body on the spawned object itself.
    if (!shot.impulse.IsZero()) spawned.Require<Body>().AddImpulse(shot.impulse);
    // Last, so that the caller can override the layer, owner and damage set above.
    if (shot.setUp) shot.setUp(spawned);
  };
  auto& pool = owner.GetWorld().Use<ObjectPool>();
  // With a parent, the shot's position and rotation go unused.
  return shot.parent ? pool.Spawn(source, *shot.parent, setUp)
                     : pool.Spawn(source, shot.position, shot.rotation, setUp);
}

void BurstFrom(const Object& projectile, const Template* effect) {
  const auto& owner = projectile.Require<CharacterDamageController>().baseCharacterDirection;
  if (effect && owner) SpawnFor(*owner, *effect, {.position = projectile.Position()});
}

bool IsCarried(const Handle<Object>& spawned, const Object& carrier) {
  return spawned && spawned->Parent() == &carrier;
}

void DespawnCarried(const Handle<Object>& spawned, const Object& carrier) {
  if (IsCarried(spawned, carrier)) carrier.GetWorld().Use<ObjectPool>().Despawn(*spawned);
}

}  // namespace yard
