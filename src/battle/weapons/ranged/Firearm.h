#pragma once

#include "battle/weapons/ranged/RangedWeapon.h"

namespace yard {

/// Fires a bullet at a steady rate, and lunges a little after each.
class Firearm : public RangedWeapon {
 protected:
  void OnStep() override;
  /// What is heard and seen of an automatic shot.
  virtual void AnnounceShot() = 0;

  const Template* bulletTemplate = nullptr;
  const Template* superBulletTemplate = nullptr;
  float bulletSpeed = 0;
  /// Of the skill's lunge. An automatic shot's is half as fast.
  float speed = 0;
  /// Seconds between automatic shots.
  float timeReload = 0;
  YARD_FIELDS(Firearm, RangedWeapon, bulletTemplate, superBulletTemplate, bulletSpeed, speed,
              timeReload)

 private:
  float countReload = 0;
};

}  // namespace yard
