#include "battle/weapons/ranged/Firearm.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// A quick firearm whose skill is a fan of three super bullets.
class Gun final : public Firearm {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::PowerGunBigShoot);
    BeginSkill(kCooldown);
    // After a quick flick the barrel is still on its way round.
    if (!powerDirection.IsZero()) GetObject().SetRotation(powerDirection.Perpendicular().Angle());
    for (const float turn : {0.0f, kFan, -kFan}) {
      Shot shot = ShotFromHere(GetObject().Up().Rotated(turn) * -bulletSpeed, SkillDamage(1));
      shot.rotation += turn;
      Spawn(*superBulletTemplate, shot);
    }
    vfxMuzzle->SetActive(true);
    myRigid->SetRotationFrozen(true);
    Shove(speed);
  }

 private:
  static constexpr int kCooldown = 190;
  /// Degrees between the super bullets.
  static constexpr float kFan = 15;
  static constexpr int kShotsPerCharge = 4;

  void OnStep() override {
    myRigid->SetRotationFrozen(false);
    Firearm::OnStep();
  }

  void AnnounceShot() override {
    PlaySound(SoundName::PowerGunNormal);
    ShootNumber = (ShootNumber + 1) % kShotsPerCharge;
    vfxCharge->SetActive(ShootNumber == 0);
  }

  /// Shown from every fourth automatic shot until the next.
  Handle<Object> vfxCharge;
  YARD_FIELDS(Gun, Firearm, vfxCharge)

  int ShootNumber = 0;
};

YARD_COMPONENT(Gun)

}  // namespace yard
