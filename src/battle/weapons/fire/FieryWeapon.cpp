/*
 * Multiplies a weapon's pull for a counted time and then restores it. The saved force doubles as
 * the flag that it burns.
 */
#include "battle/weapons/fire/FieryWeapon.h"

namespace yard {
namespace {

constexpr int kBurntOutAt = 2;

}  // namespace

void FieryWeapon::OnDisable() {
  Weapon::OnDisable();
  if (IsBurning()) Extinguish();
}

void FieryWeapon::Ignite(int steps, float pullFactor) {
  // Igniting again while it burns keeps the first saved force, so the factors don't multiply.
  coldForce = coldForce.value_or(force);
  force = *coldForce * pullFactor;
  fireCooldown = steps;
  fire->SetActive(true);
}

bool FieryWeapon::BurnDown() {
  if (!IsBurning() || --fireCooldown > kBurntOutAt) return false;
  Extinguish();
  return true;
}

void FieryWeapon::Extinguish() {
  force = coldForce.value_or(force);
  coldForce.reset();
  if (fire) fire->SetActive(false);
}

}  // namespace yard
