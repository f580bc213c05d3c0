#pragma once

namespace yard {

/// The weapons, by id.
enum WeaponId {
  kSword,
  kHammer,
  kGrappin,
  kGun,
  kScepter,
  kBow,
  kBoomerang,
  kGlove,
  kIceCream,
  kBoot,
  kGuitar,
  kKatana,
  kBomb,
  kPortalGun,
  kScythe,
  kAxe,
  kLance,
  kSniper,
  kShield,
  kGauntlet,
  kSpear,
  kLightSaber,
  kBazooka,
  kShuriken,
};

}  // namespace yard
