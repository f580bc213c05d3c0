#include "battle/weapons/ranged/RangedWeapon.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Hinge.h"

namespace yard {

/// Fires rockets. The skill is a slow super rocket, whose recoil throws the owner back, or high
/// into the air when it is fired at the ground.
class Bazooka final : public RangedWeapon {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::ShootBazokaSpecial);
    BeginSkill(kCooldown);
    Shot shot = ShotFromHere(powerDirection * (speedBullet / kSuperSlowness), SkillDamage(1));
    shot.rotation = 0;
    Spawn(*superBulletTemplate, shot);
    Shove(speed);
    myRigid->SetRotationFrozen(true);
    SuperShootParticle->SetActive(true);
    isAimedDown = powerDirection.y < kSteeplyDown;
  }

 private:
  static constexpr int kStepsBetweenRockets = 60;
  static constexpr float kKick = 10;

  static constexpr int kCooldown = 220;
  static constexpr float kSuperSlowness = 3;
  static constexpr float kSteeplyDown = -0.7f;
  static constexpr float kRecoil = 20;
  static constexpr float kLift = 35 / 1.7f;
  /// Values of the cool-down.
  static constexpr int kRecoilEndsAt = 215;
  static constexpr int kLiftEndsAt = 210;
  static constexpr int kUnlockedAt = 170;

  void OnStart() override {
    mainHingeJoint2D->useLimits = false;
    RangedWeapon::OnStart();
  }

  void OnStep() override {
    ++delayShoot;
    CountStep();
    ReadAim();
    PullTowardsAim();
    DetectReleaseWhenReady();
    if (FireInMidStep()) return;

    Recoil();
    if (timeCooldown == kUnlockedAt) myRigid->SetRotationFrozen(false);
    if (!IsFiring() || delayShoot < kStepsBetweenRockets) return;
    delayShoot = 0;
    PlaySound(SoundName::ShootBazokaNormal);
    Fire(*bulletNormalTemplate, speedBullet);
    myRigid->AddLocalImpulse({0, kKick});
  }

  void Recoil() {
    if (isAimedDown && timeCooldown > kLiftEndsAt) {
      myRigid->MoveBy({0, speed * kLift * kStepLength});
      myRigid->AddImpulse({0, kLift});
    } else if (timeCooldown > kRecoilEndsAt) {
      Shove(speed);
      myRigid->AddLocalImpulse({0, kRecoil});
    }
  }

  const Template* bulletNormalTemplate = nullptr;
  const Template* superBulletTemplate = nullptr;
  float speedBullet = 0;
  /// Of the moves that go with the recoil.
  float speed = 0;
  Handle<Hinge> mainHingeJoint2D;
  /// Shown by the skill. It hides itself.
  Handle<Object> SuperShootParticle;
  YARD_FIELDS(Bazooka, RangedWeapon, bulletNormalTemplate, superBulletTemplate, speedBullet, speed,
              mainHingeJoint2D, SuperShootParticle)

  int delayShoot = 0;
  /// Of the last skill.
  bool isAimedDown = false;
};

YARD_COMPONENT(Bazooka)

}  // namespace yard
