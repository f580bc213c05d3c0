#pragma once

#include "battle/weapons/Weapon.h"
#include "battle/weapons/returning/BulletBoomerang.h"

namespace yard {

/// A weapon that throws a copy of itself, and catches it when it comes back.
class ReturningWeapon : public Weapon {
 protected:
  void OnDisable() override;

  void Throw(float strength);
  /// Notices the copy leaving the hand, and coming back to it.
  void WatchForCatch();

  Handle<BulletBoomerang> bulletBoomerang;
  /// The weapon as it is in the hand: its picture and its collider.
  Handle<Object> held;
  YARD_FIELDS(ReturningWeapon, Weapon, bulletBoomerang, held)

  /// Whether it counts as being in the hand.
  bool isGrab = false;

 private:
  void Catch();
};

}  // namespace yard
