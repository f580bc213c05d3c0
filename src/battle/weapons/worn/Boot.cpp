/*
 * Raises the stride speed of the legs while it is enabled, and runs a leap skill that primes an
 * explosion. `GoOn` links the parts: the skill sets it, and a contact, the end of the cool-down or
 * disabling clears it. The effect `vfxSkill` follows it through SetGoOn.
 */
#include "battle/Sides.h"
#include "battle/fighter/Leg.h"
#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Worn on a foot, and quickens the stride. The skill is a leap that ends in an explosion at the
/// next thing that the boot touches.
class Boot final : public Weapon {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::PowerBomb);
    BeginSkill(kCooldown);
    // Straight along y, whatever the aim.
    myRigid->AddImpulse({0, kLeap});
    SetGoOn(true);
  }

  bool IsPartOfFighter() const override { return true; }

 private:
  static constexpr int kCooldown = 200;
  static constexpr float kLeap = 75;
  /// Degrees a second.
  static constexpr float kStrideSpeed = 2000;
  static constexpr float kKnockBackForce = 500;
  static constexpr float kKnockBackRadius = 1.61f;

  void OnCreate() override {
    Weapon::OnCreate();
    GetObject().SetLayer(PlayerOneOrTwo ? layers::kFloorRed : layers::kFloorBlue);
  }

  void OnEnable() override {
    // Read before the line below overwrites it; OnDisable gives this one value back to both legs.
    bareStrideSpeed = leftLeg->revSpeed;
    SetStrideSpeed(kStrideSpeed);
  }

  void OnStart() override {
    damageController->SetKnockBack(kKnockBackForce, kKnockBackRadius);
    Weapon::OnStart();
  }

  void OnDisable() override {
    Weapon::OnDisable();
    SetGoOn(false);
    SetStrideSpeed(bareStrideSpeed);
  }

  void OnStep() override {
    CountStep();
    ReadAim();
    DetectReleaseWhenReady();
    FireAtEndOfStep();
    // A leap that touches nothing is disarmed when the cool-down runs out.
    if (timeCooldown <= 0) SetGoOn(false);
  }

  void OnContact(const Contact& /*contact*/) override {
    if (!GoOn) return;
    // Cleared before the spawn, so further contacts of the same landing make no second explosion.
    SetGoOn(false);
    PlaySound(SoundName::Explosion1);
    Spawn(*explosionBootTemplate, ShotFromHere());
  }

  void SetGoOn(bool isPrimed) {
    GoOn = isPrimed;
    vfxSkill->SetActive(isPrimed);
  }

  void SetStrideSpeed(float speed) const {
    for (const Handle<Leg>& leg : {leftLeg, rightLeg}) {
      if (leg) leg->revSpeed = speed;
    }
  }

  Handle<Leg> leftLeg;
  Handle<Leg> rightLeg;
  const Template* explosionBootTemplate = nullptr;
  Handle<Object> vfxSkill;
  YARD_FIELDS(Boot, Weapon, leftLeg, rightLeg, explosionBootTemplate, vfxSkill)

  /// The next contact explodes.
  bool GoOn = false;
  float bareStrideSpeed = 0;
};

YARD_COMPONENT(Boot)

}  // namespace yard
