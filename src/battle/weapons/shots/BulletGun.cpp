/*
 * The first contact starts a short countdown; when it ends, the bullet goes back to the pool and,
 * unless `IsViolet`, bursts.
 */
#include "battle/Countdown.h"
#include "battle/damage/Spawning.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Contact.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

/// Ends a bullet a few steps after the first thing that it touches.
class BulletGun final : public Component {
  static constexpr int kAfterContact = 5;
  static constexpr int kAfterPlayerWeapon = 4;
  static constexpr int kAtOnce = 2;

  // A pooled bullet is used again, so a countdown from its last flight must not carry over.
  void OnEnable() override { timeDestroy = 0; }

  void OnStep() override {
    if (!CountDown(timeDestroy)) return;
    GetWorld().Use<ObjectPool>().Despawn(GetObject());
    if (!IsViolet) BurstFrom(GetObject(), explosionTemplate);
  }

  void OnContact(const Contact& contact) override {
    // Later contacts cannot restart or shorten a running countdown.
    if (timeDestroy > 0) return;
    timeDestroy = contact.OtherObject().tag == "PlayerWeapon" ? kAfterPlayerWeapon : kAfterContact;
    // Overrides both choices above, so touching a player weapon also gives 2 steps, not 4.
    if (InstantDestroy) timeDestroy = kAtOnce;
  }

  const Template* explosionTemplate = nullptr;
  /// Ends without the explosion.
  bool IsViolet = false;
  bool InstantDestroy = false;
  YARD_FIELDS(BulletGun, Component, explosionTemplate, IsViolet, InstantDestroy)

  int timeDestroy = 0;
};

YARD_COMPONENT(BulletGun)

}  // namespace yard
