#pragma once

#include "battle/weapons/Weapon.h"

namespace yard {

/// A weapon with a fire mode: for a while it burns, and pulls many times as hard towards the aim.
class FieryWeapon : public Weapon {
 protected:
  void OnDisable() override;

  void Ignite(int steps, float pullFactor);
  /// One step of the fire mode. True on the step that ends it.
  bool BurnDown();
  bool IsBurning() const { return coldForce.has_value(); }
  /// Gives back what the fire mode took. Called only while it burns.
  virtual void Extinguish();

 private:
  Handle<Object> fire;
  YARD_FIELDS(FieryWeapon, Weapon, fire)

  int fireCooldown = 0;
  /// While it burns, what `force` was before.
  std::optional<float> coldForce;
};

}  // namespace yard
