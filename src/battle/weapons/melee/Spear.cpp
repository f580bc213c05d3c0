#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Hinge.h"

namespace yard {

/// Thrusts again and again, by sliding to and fro through its owner's hand.
class Spear final : public Weapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    myRigid->SetRotationFrozen(true);
  }

 private:
  // The skill's course, by what is left of the cool-down.
  static constexpr int kCooldown = 200;
  static constexpr int kAimFreedBelow = 150;
  static constexpr int kEndOfThrusts = 130;

  /// Where the hand is on the shaft at the two ends of a stroke.
  static constexpr float kDrawnBack = -0.1f;
  static constexpr float kThrustOut = 0.65f;
  static constexpr float kReturnSlowness = 1.5f;
  /// In aim pulls.
  static constexpr float kThrustForce = 5;

  void OnStep() override {
    CountStep();
    PullTowardsAim();
    ReadAim(timeCooldown >= kAimFreedBelow);
    DetectReleaseWhenReady();
    if (FireInMidStep()) return;

    if (timeCooldown > kEndOfThrusts) Stroke();
    if (timeCooldown == kEndOfThrusts) EndThrusts();
  }

  void OnDisable() override {
    Weapon::OnDisable();
    EndThrusts();
  }

  void Stroke() {
    float grip = jointHand->anchor.y;
    if (AvantArriere) {
      grip -= newAnchorSpeed / kReturnSlowness;
      avant = false;
    } else {
      grip += newAnchorSpeed;
      myRigid->AddForce(powerDirection * (kThrustForce * force * kStepLength));
      if (!std::exchange(avant, true)) PlaySound(SoundName::PowerSpear);
    }
    jointHand->anchor = {0, grip};
    vfxThrust->SetActive(avant);
    if (grip > kThrustOut) AvantArriere = true;
    if (grip < kDrawnBack) AvantArriere = false;
  }

  void EndThrusts() const {
    jointHand->anchor = {0, kDrawnBack};
    myRigid->SetConstraints(Constraints::None);
    if (vfxThrust) vfxThrust->SetActive(false);
  }

  Handle<Hinge> jointHand;
  /// How far the shaft slides in one step of a forward stroke.
  float newAnchorSpeed = 0;
  /// Shown during each forward stroke.
  Handle<Object> vfxThrust;
  YARD_FIELDS(Spear, Weapon, jointHand, newAnchorSpeed, vfxThrust)

  /// The shaft is on its way back.
  bool AvantArriere = false;
  /// This forward stroke has made its sound.
  bool avant = false;
};

YARD_COMPONENT(Spear)

}  // namespace yard
