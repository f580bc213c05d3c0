/*
 * Numbers the weapons from 0 to 23 without a gap or a repeat, so that a test can name the weapon
 * it passes as a plain int. SkillTest::Arm takes such an int, and the compiler accepts any other
 * number there just as readily.
 */
#pragma once

namespace yard {

// Plain numbers, as events and the match record carry them.
inline constexpr int kSword = 0;
inline constexpr int kHammer = 1;
inline constexpr int kGrappin = 2;
inline constexpr int kGun = 3;
inline constexpr int kScepter = 4;
inline constexpr int kBow = 5;
inline constexpr int kBoomerang = 6;
inline constexpr int kGlove = 7;
inline constexpr int kIceCream = 8;
inline constexpr int kBoot = 9;
inline constexpr int kGuitar = 10;
inline constexpr int kKatana = 11;
inline constexpr int kBomb = 12;
inline constexpr int kPortalGun = 13;
inline constexpr int kScythe = 14;
inline constexpr int kAxe = 15;
inline constexpr int kLance = 16;
inline constexpr int kSniper = 17;
inline constexpr int kShield = 18;
inline constexpr int kGauntlet = 19;
inline constexpr int kSpear = 20;
inline constexpr int kLightSaber = 21;
inline constexpr int kBazooka = 22;
inline constexpr int kShuriken = 23;

}  // namespace yard
