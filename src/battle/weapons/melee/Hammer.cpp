#include "battle/weapons/melee/ChargedWeapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Whirls round its owner, the way it was last aimed.
class Hammer final : public ChargedWeapon {
 public:
  Hammer()
      : ChargedWeapon({.sound = SoundName::PowerHammer, .drain = 0.07f, .legsFollowFrom = kFull}) {}

 private:
  static constexpr float kKnockBackForce = 500;
  static constexpr float kKnockBackRadius = 1.1f;

  void OnStart() override {
    damageController->SetKnockBack(kKnockBackForce, kKnockBackRadius);
    ChargedWeapon::OnStart();
  }

  void Rest() override { PullTowardsAim(); }

  void Perform() override {
    if (powerDirection.x == 0) return;
    myRigid->AddLocalForce({std::copysign(speedUltimate * kStepLength, -powerDirection.x), 0});
  }

  /// The strength of the spin.
  float speedUltimate = 0;
  YARD_FIELDS(Hammer, ChargedWeapon, speedUltimate)
};

YARD_COMPONENT(Hammer)

}  // namespace yard
