/*
 * Swaps the held weapon for its flying copy on a throw, and back on a catch.
 */
#include "battle/weapons/returning/ReturningWeapon.h"

namespace yard {
namespace {

constexpr float kThrow = 2;
/// Distances from the hand.
constexpr float kGone = 3;
constexpr float kCaught = 2;

}  // namespace

void ReturningWeapon::OnDisable() {
  Weapon::OnDisable();
  if (bulletBoomerang && held) Catch();
}

void ReturningWeapon::Throw(float strength) {
  held->SetActive(false);
  Launch(*bulletBoomerang->myRigid, powerDirection * (strength * kThrow));
}

void ReturningWeapon::WatchForCatch() {
  // Cleared only beyond 3, not in Throw: a copy just launched is still nearer than 2 and would be
  // caught at once.
  if (bulletBoomerang->distance > kGone) isGrab = false;
  if (!isGrab && bulletBoomerang->distance < kCaught) Catch();
}

void ReturningWeapon::Catch() {
  isGrab = true;
  isChooseDirection = false;
  bulletBoomerang->GetObject().SetActive(false);
  bulletBoomerang->colliderBoom->SetEnabled(true);
  // A catch on disabling may come far from the hand, and the old distance would then clear
  // `isGrab` again.
  bulletBoomerang->distance = 0;
  held->SetActive(true);
}

}  // namespace yard
