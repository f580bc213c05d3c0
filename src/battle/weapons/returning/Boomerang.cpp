#include "battle/weapons/returning/ReturningWeapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Can be thrown whenever it is in the hand.
class Boomerang final : public ReturningWeapon {
 public:
  bool CanAttack() const override { return isGrab && IsWarm(); }

  void DoActiveSkill() override {
    PlaySound(SoundName::PowerBomb);
    if (!isGrab) return;
    BeginSkill(0);
    Throw(speed);
    bulletBoomerang->myRigid->AddTorque(speed * kSpin);
  }

 private:
  static constexpr float kSpin = 5;

  void OnStep() override {
    ++countFirstTimeActive;
    ReadAim();
    if (isGrab) DetectRelease(IsWarm());
    FireAtEndOfStep();
    // Also while a request waits for the button, or a throw just made would never be caught.
    WatchForCatch();
  }

  /// The strength of the throw.
  float speed = 0;
  YARD_FIELDS(Boomerang, ReturningWeapon, speed)
};

YARD_COMPONENT(Boomerang)

}  // namespace yard
