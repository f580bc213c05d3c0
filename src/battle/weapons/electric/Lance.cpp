#include "battle/weapons/Weapon.h"
#include "battle/weapons/electric/ElectricBall.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Hinge.h"

namespace yard {

/// Held in both hands, which pull against each other to level it. Shoots an electric ball.
class Lance final : public Weapon {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::PowerLance);
    BeginSkill(kCooldown);
    const Shot shot = ShotFromHere(powerDirection * kBallImpulse);
    auto& ball = Spawn(*ballElectricTemplate, shot)->Require<ElectricBall>();
    ball.baseCharacterDirection = baseCharacterDirection;
  }

 private:
  static constexpr int kCooldown = 200;
  static constexpr float kBallImpulse = 25;

  void OnEnable() override { LimitRightElbow(false); }

  void OnDisable() override {
    Weapon::OnDisable();
    if (rightHand) LimitRightElbow(true);
  }

  void OnStep() override {
    CountStep();
    PullTowardsAim(*leftHand, forceControl);
    PullTowardsAim(*rightHand, -forceRecovery);
    ReadAim();
    DetectReleaseWhenReady();
    FireAtEndOfStep();
  }

  void LimitRightElbow(bool isLimited) const {
    rightHand->GetObject().Require<Hinge>().useLimits = isLimited;
  }

  Handle<Body> leftHand;
  Handle<Body> rightHand;
  /// The left hand's pull along the aim, and the right hand's against it.
  float forceControl = 0;
  float forceRecovery = 0;
  const Template* ballElectricTemplate = nullptr;
  YARD_FIELDS(Lance, Weapon, leftHand, rightHand, forceControl, forceRecovery, ballElectricTemplate)
};

YARD_COMPONENT(Lance)

}  // namespace yard
