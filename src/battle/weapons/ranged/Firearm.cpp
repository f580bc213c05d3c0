/*
 * Paces automatic fire with a countdown in seconds.
 */
#include "battle/weapons/ranged/Firearm.h"

namespace yard {

void Firearm::OnStep() {
  CountStep();
  ReadAim();
  PullTowardsAim();
  DetectReleaseWhenReady();
  if (FireInMidStep()) return;

  // This runs down between bursts too, so after a long enough pause the first shot goes off at
  // once.
  if (countReload > 0) countReload -= kStepLength;
  if (!IsFiring() || countReload > 0) return;
  countReload = timeReload;
  AnnounceShot();
  Fire(*bulletTemplate, bulletSpeed);
  Shove(speed / 2);
}

}  // namespace yard
