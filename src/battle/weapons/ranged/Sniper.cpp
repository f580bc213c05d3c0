/*
 * One skill use starts the cool-down, sends a single bullet along the aim at a speed of its own,
 * and shoves the owner.
 */
#include "battle/weapons/ranged/Firearm.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// A slow firearm whose skill is one very fast bullet.
class Sniper final : public Firearm {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::PowerSpear);
    BeginSkill(kCooldown);
    Shot shot = ShotFromHere(powerDirection * bulletSpeedUltimate, SkillDamage());
    // Turns the shot half a circle; its velocity, already passed in, still follows the aim.
    shot.rotation += 180;
    Spawn(*superBulletTemplate, shot);
    vfxMuzzle->SetActive(true);
    Shove(speed);
  }

 private:
  static constexpr int kCooldown = 220;

  void AnnounceShot() override { PlaySound(SoundName::ShootBazokaNormal); }

  float bulletSpeedUltimate = 0;
  YARD_FIELDS(Sniper, Firearm, bulletSpeedUltimate)
};

YARD_COMPONENT(Sniper)

}  // namespace yard
