/*
 * Counts steps from being switched on, and near the end of its flight carries the holder to the
 * bullet through `passage`. The phases take one step each: begin, move, then settle, set the speed
 * and despawn.
 */
#include "battle/weapons/magic/BulletTeleport.h"

#include "engine/content/ComponentType.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(BulletTeleport)

namespace {

constexpr int kFadeStep = 33;
constexpr int kMoveStep = 34;
/// The holder lands past the bullet by this share of the way.
constexpr float kOvershoot = 0.1f;
constexpr float kVelocityLoss = 1.1f;

}  // namespace

void BulletTeleport::OnStep() {
  ++time;
  if (time == kFadeStep) {
    passage.Begin(*pointToChange);
  } else if (time == kMoveStep) {
    BringHolder();
  } else if (time > kMoveStep) {
    passage.KeepOutOfScenery();
    passage.SetVelocity(Vec2{xVelocity, yVelocity} / kVelocityLoss);
    GetWorld().Use<ObjectPool>().Despawn(GetObject());
  }
}

void BulletTeleport::BringHolder() {
  auto& pool = GetWorld().Use<ObjectPool>();
  const Vec2 here = GetObject().Position();
  // Measured from the hip, not the root, so it is the hip that is meant to land by the bullet.
  const Vec2 distanceToTeleport = here - hip->Position();
  pool.Spawn(*flash, hip->Position());
  // A bullet 10 units away moves the holder 11.
  passage.Move(distanceToTeleport * (1 + kOvershoot), here);
  pool.Spawn(*flash, hip->Position());
}

}  // namespace yard
