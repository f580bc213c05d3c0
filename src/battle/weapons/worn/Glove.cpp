#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Hinge.h"

namespace yard {

/// The left of a pair of boxing gloves, which also leads the right. In the skill both fly along the
/// aim, throw two punches ahead, and are then harmless for a while.
class Glove final : public Weapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    timeUltimate = kRocketPunchSteps;
    // Started by the button, it is still armed. A request would then halt the cool-down for good.
    isCompleteCooldown = false;
  }

 private:
  static constexpr float kKnockBackForce = 500;
  static constexpr float kKnockBackRadius = 1.1f;
  /// How many times slower the right hand is led, and the left glove flies.
  static constexpr float kHandSlowness = 1.7f;
  static constexpr float kLeftSlowness = 1.2f;

  static constexpr int kCooldown = 240;
  static constexpr int kRocketPunchSteps = 150;
  /// Values of `timeUltimate`.
  static constexpr int kFlightEndsAt = 120;
  static constexpr int kPunchesAt = 119;
  static constexpr int kSolidAgainAt = 35;
  static constexpr int kPunches = 2;
  static constexpr float kPunchImpulse = 25;

  void OnStart() override {
    BoomGrab->SetEnabled(true);
    for (auto* hitBox : {damageController.Get(), gloveRight->Get<CharacterDamageController>()}) {
      hitBox->SetKnockBack(kKnockBackForce, kKnockBackRadius);
      hitBox->SetStats(GetWeaponStats());
    }
  }

  void OnDisable() override {
    Weapon::OnDisable();
    timeUltimate = 0;
    ShowTrails(false);
    SetSolid(true);
  }

  void OnStep() override {
    ++countFirstTimeActive;
    if (baseCharacterDirection->cooldown > 0) {
      handRight->MoveBy(direction * (speedMain / kHandSlowness * kStepLength));
    }
    ReadAim();
    DetectRelease(IsWarm() && timeCooldown <= 1);
    if (FireInMidStep()) return;
    if (timeCooldown > 0) --timeCooldown;
    if (timeUltimate > 0) RocketPunch();
  }

  void RocketPunch() {
    if (--timeUltimate > kFlightEndsAt) {
      gloveRight->Require<Body>().MoveBy(powerDirection * (speed * kStepLength));
      Shove(speed / kLeftSlowness);
      ShowTrails(true);
    } else if (timeUltimate == kPunchesAt) {
      SetSolid(false);
      ShowTrails(false);
      Shot shot = ShotFromHere(powerDirection * kPunchImpulse, SkillDamage());
      shot.rotation = powerDirection.Angle() + 90;
      for (int punch = 0; punch < kPunches; ++punch) Spawn(*punchTemplate, shot);
    } else if (timeUltimate == kSolidAgainAt) {
      SetSolid(true);
    }
  }

  void SetSolid(bool isSolid) const {
    GetObject().Require<Collider>().SetEnabled(isSolid);
    if (gloveRight) gloveRight->Require<Collider>().SetEnabled(isSolid);
  }

  void ShowTrails(bool areShown) const {
    for (const Handle<Object>& trail : trailGloveUltimate) {
      if (trail) trail->SetActive(areShown);
    }
  }

  /// Of the rocket punch, and of leading the right hand.
  float speed = 0;
  float speedMain = 0;
  Handle<Hinge> BoomGrab;
  Handle<Body> handRight;
  Handle<Object> gloveRight;
  std::vector<Handle<Object>> trailGloveUltimate;
  const Template* punchTemplate = nullptr;
  YARD_FIELDS(Glove, Weapon, speed, speedMain, BoomGrab, handRight, gloveRight, trailGloveUltimate,
              punchTemplate)

  /// Counts the rocket punch down.
  int timeUltimate = 0;
};

YARD_COMPONENT(Glove)

}  // namespace yard
