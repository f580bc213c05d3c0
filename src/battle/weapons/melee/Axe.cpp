#include "battle/Sides.h"
#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Throws its owner up and slams them down. Until it has cooled down, whatever its head touches
/// sets off an impact.
class Axe final : public Weapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    hipMaster->SetRotationFrozen(true);
  }

 private:
  // The skill's course, by what is left of the cool-down.
  static constexpr int kCooldown = 270;
  static constexpr int kTopOfLeap = 250;
  static constexpr int kImpactsBelow = 245;
  static constexpr int kEndOfSlam = 210;
  static constexpr int kHipFreed = 150;

  static constexpr float kSteering = 150;
  static constexpr float kLeap = 1000;
  static constexpr float kSlam = -300;
  static constexpr float kChop = -500;

  void OnStep() override {
    CountStep();
    PullTowardsAim(*handRigid, force);
    ReadAim();
    DetectReleaseWhenReady();
    vfxSkill->SetActive(MakesImpacts());
    if (FireInMidStep()) return;

    if (timeCooldown > kTopOfLeap) {
      PushHip(kLeap);
    } else if (timeCooldown < kTopOfLeap && timeCooldown > kEndOfSlam) {
      PushHip(kSlam);
      myRigid->AddImpulse({0, kChop * kStepLength});
    } else if (timeCooldown == kHipFreed) {
      hipMaster->SetRotationFrozen(false);
    }
  }

  void OnTrigger(const Contact& contact) override {
    if (!contact.own.isTrigger || contact.OtherObject().tag == tags::kWeapon) return;
    if (MakesImpacts()) Spawn(*impactTemplate, ShotFromHere());
  }

  void OnDisable() override {
    Weapon::OnDisable();
    if (hipMaster && timeCooldown > kHipFreed) hipMaster->SetRotationFrozen(false);
  }

  bool MakesImpacts() const { return timeCooldown > 0 && timeCooldown < kImpactsBelow; }

  void PushHip(float lift) const {
    hipMaster->AddImpulse(Vec2{direction.x * kSteering, lift} * kStepLength);
  }

  const Template* impactTemplate = nullptr;
  Handle<Body> handRigid;
  Handle<Body> hipMaster;
  /// Shown while its head sets off impacts.
  Handle<Object> vfxSkill;
  YARD_FIELDS(Axe, Weapon, impactTemplate, handRigid, hipMaster, vfxSkill)
};

YARD_COMPONENT(Axe)

}  // namespace yard
