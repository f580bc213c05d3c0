#pragma once

#include "battle/weapons/Weapon.h"

namespace yard {

/// A weapon that keeps firing for as long as its owner aims.
class RangedWeapon : public Weapon {
 protected:
  /// Whether the automatic fire runs. It starts half-way through the warm-up.
  bool IsFiring() const { return countFirstTimeActive > kQuietSteps && !direction.IsZero(); }

  /// Launches a shot along the aim, with an entry of `damageSkill`.
  void Fire(const Template& bullet, float speed, size_t entry = 0) const {
    Spawn(bullet, ShotFromHere(powerDirection * speed, SkillDamage(entry)));
    if (vfxMuzzle) vfxMuzzle->SetActive(true);
  }

  /// Shown by each shot. It hides itself.
  Handle<Object> vfxMuzzle;
  YARD_FIELDS(RangedWeapon, Weapon, vfxMuzzle)

 private:
  static constexpr int kQuietSteps = 100;
};

}  // namespace yard
