/*
 * Runs a skill off a meter that counts downwards: a timer charges it towards `kFull`, and each
 * step of the skill drains it back up until it passes zero. `OnStep` hands the legs the last push,
 * reads the aim, and then calls `Rest` or `Perform`. The timer ticks on during the skill, which
 * lengthens it.
 */
#include "battle/weapons/melee/ChargedWeapon.h"

namespace yard {
namespace {

constexpr float kFirstChargeSeconds = 0.7f;
constexpr float kChargeSeconds = 0.4f;
constexpr float kCharge = 0.35f;

constexpr int kCooldown = 100;
/// The aim stays as it was at the let-go until the cool-down is below this.
constexpr int kAimFreedAt = 30;
/// `powerDirection` is this many times the stick's push.
constexpr float kPower = 2;

}  // namespace

void ChargedWeapon::OnStart() {
  Repeat(kFirstChargeSeconds, kChargeSeconds, [this] { InvokeForce(); });
  Weapon::OnStart();
}

void ChargedWeapon::OnDisable() {
  Weapon::OnDisable();
  vfxSkill->SetActive(false);
  for (const Handle<Leg>& leg : {leftLeg, rightLeg}) {
    if (leg) leg->weaponMove = {};
  }
}

// From 0, ten ticks reach -3.5, a little past full, and the next one settles the meter at -3.4.
void ChargedWeapon::InvokeForce() { meter = meter > kFull ? meter - kCharge : kFull; }

void ChargedWeapon::OnStep() {
  leftLeg->weaponMove = rightLeg->weaponMove = powerDirection;
  FollowAim();
  DetectRelease(IsWarm());
  ++countFirstTimeActive;

  if (meter <= kFull) {
    isCompleteActiveSkill = false;
  } else if (isCompleteActiveSkill && meter > traits.legsFollowFrom) {
    // This has to come after `FollowAim`, which would otherwise set the push again from the stick.
    powerDirection = {};
  }

  if (timeCooldown <= 0) {
    Rest();
  } else if (--timeCooldown; meter <= 0) {
    meter += traits.drain;
    Perform();
  } else {
    EndSkill();
  }
  vfxReady->SetActive(meter <= kFull && CanAttack());
  FireAtEndOfStep();
}

void ChargedWeapon::FollowAim() {
  // Dividing by `kPower` undoes the product below, so a held aim stays the same from step to step.
  const Vec2 aim = timeCooldown >= kAimFreedAt ? powerDirection / kPower : RawAim();
  if (!aim.IsZero()) powerDirection = aim * kPower;
  direction = aim.Normalized();
}

void ChargedWeapon::DoActiveSkill() {
  isChooseDirection = false;
  if (meter > kFull) return;
  BeginSkill(kCooldown);
  PlaySound(traits.sound);
  vfxSkill->SetActive(true);
}

void ChargedWeapon::EndSkill() {
  powerDirection = {};
  meter = 0;
  vfxSkill->SetActive(false);
  isCompleteActiveSkill = true;
}

}  // namespace yard
