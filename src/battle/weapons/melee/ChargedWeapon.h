#pragma once

#include "battle/fighter/Leg.h"
#include "battle/weapons/Weapon.h"

namespace yard {

/// A weapon whose skill needs a full meter, and lasts until the meter is empty. A timer fills the
/// meter. The owner's legs walk the way the weapon points.
class ChargedWeapon : public Weapon {
 public:
  void DoActiveSkill() final;

 protected:
  /// The meter runs from 0, empty, down to this.
  static constexpr float kFull = -3.4f;

  struct Traits {
    SoundName sound;
    /// What one step of the skill takes off the meter.
    float drain;
    /// After a skill, the legs do not follow the weapon until the meter is down to this.
    float legsFollowFrom;
  };

  explicit ChargedWeapon(Traits traits) : traits(traits) {}

  void OnStart() override;

  /// One step while the cool-down is over, and one step of the skill.
  virtual void Rest() {}
  virtual void Perform() = 0;

 private:
  void OnStep() final;
  void OnDisable() final;
  /// One tick of the timer that fills the meter.
  void InvokeForce();
  void FollowAim();
  void EndSkill();

  Handle<Leg> leftLeg;
  Handle<Leg> rightLeg;
  /// Shown while the skill runs, and while it is ready.
  Handle<Object> vfxSkill;
  Handle<Object> vfxReady;
  YARD_FIELDS(ChargedWeapon, Weapon, leftLeg, rightLeg, vfxSkill, vfxReady)

  Traits traits;
  float meter = 0;
  bool isCompleteActiveSkill = false;
};

}  // namespace yard
