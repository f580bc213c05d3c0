#pragma once

#include "battle/damage/CharacterDamageController.h"
#include "battle/damage/Spawning.h"
#include "battle/fighter/BaseCharacterDirection.h"
#include "battle/weapons/GhostState.h"
#include "battle/weapons/IWeapon.h"
#include "core/sound/SoundName.h"

namespace yard {

/// What all weapons share. A weapon is a jointed body that pulls itself towards its owner's aim and
/// turns a let-go of that aim into a request for its skill. Each one calls these pieces from its
/// own OnStep, in its own order. All counters count physics steps.
class Weapon : public IWeapon {
 public:
  bool CanAttack() const override { return timeCooldown <= 0 && IsWarm(); }
  const WeaponStats& GetWeaponStats() const final;

  /// Whether it has run long enough for its skill to be used.
  bool IsWarm() const;
  void SkipWarmUp();
  int SkillsUsed() const { return skillsUsed; }
  /// Whether it stands in for a foot, so that a kill zone takes it for its owner.
  virtual bool IsPartOfFighter() const { return false; }

 protected:
  /// An override calls these too. Switched off, a weapon gives back whatever its skill has taken.
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  // The pieces of a step

  /// Counts the warm-up up and the cool-down down.
  void CountStep();
  /// Pulls along `direction`: this step's aim after ReadAim, the last step's before it.
  void PullTowardsAim(Body& body, float strength) const;
  void PullTowardsAim() const { PullTowardsAim(*myRigid, force); }
  /// The stick's push, or a quarter of the computer's direction.
  Vec2 RawAim();
  /// Sets `direction`, and `powerDirection` unless the aim is zero or a skill `keepsItsCourse`.
  void ReadAim(bool keepsItsCourse = false);
  /// A push arms the weapon if it `mayArm`; letting go then sets `isChooseDirection`.
  void DetectRelease(bool mayArm);
  void DetectReleaseWhenReady();
  /// Whether a request starts the skill by itself. With two hands, player one's needs the button.
  bool FiresOnRelease() const;
  /// Starts a requested skill as the step's last act.
  void FireAtEndOfStep();
  /// Starts a requested skill. True when the step must end here, as player one's does on a request.
  [[nodiscard]] bool FireInMidStep();

  // The pieces of a skill

  /// Uses up the request and starts the cool-down.
  void BeginSkill(int cooldown);
  /// A kinematic move of the weapon along `powerDirection`.
  void Shove(float speed) const;
  /// An entry of the table's `damageSkill`.
  float SkillDamage(size_t entry = 0) const;
  /// From the weapon's position, turned like the weapon.
  Shot ShotFromHere(Vec2 impulse = {}, std::optional<float> damage = {}) const;
  Handle<Object> Spawn(const Template& source, const Shot& shot) const;
  /// Sends off a shot that is a fixed part of the weapon's set-up, from the weapon's pose.
  void Launch(Body& shot, Vec2 impulse) const;
  Object& Fighter() const { return baseCharacterDirection->GetObject().Root(); }
  static void PlaySound(SoundName sound);

  int id = 0;
  /// The strength of the aim pull.
  float force = 0;
  Handle<Body> myRigid;
  Handle<BaseCharacterDirection> baseCharacterDirection;
  Handle<CharacterDamageController> damageController;
  YARD_FIELDS(Weapon, IWeapon, id, force, myRigid, baseCharacterDirection, damageController)

  /// False for player one's weapon, true for the second fighter's.
  bool PlayerOneOrTwo = false;
  Vec2 direction;
  /// The last aim that was not zero.
  Vec2 powerDirection;
  int countFirstTimeActive = 0;
  int timeCooldown = 0;
  /// Armed: the aim was pushed while the skill was ready.
  bool isCompleteCooldown = false;
  /// Requested: the aim was let go while armed.
  bool isChooseDirection = false;
  /// Whether any joystick was being dragged when the aim was read.
  bool JoystickOnZero = false;
  GhostState ghost;

 private:
  int skillsUsed = 0;
};

}  // namespace yard
