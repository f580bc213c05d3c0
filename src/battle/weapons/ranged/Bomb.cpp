/*
 * Turns the weapon with the aim in each step; using the skill launches a bomb and gives a shove
 * after it.
 */
#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Throws spinning bombs.
class Bomb final : public Weapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    PlaySound(SoundName::PowerBomb);
    const Shot shot = ShotFromHere(powerDirection * speedBullet, SkillDamage());
    // The torque depends on the bullet speed alone: a speed of 10 gives 20, however far the stick
    // was pushed.
    Spawn(*bulletTemplate, shot)->Require<Body>().AddTorque(speedBullet * kSpin);
    Shove(speed / 2);
  }

 private:
  static constexpr int kCooldown = 90;
  static constexpr float kSpin = 2;

  void OnStep() override {
    CountStep();
    myRigid->SetRotationFrozen(false);
    ReadAim();
    PullTowardsAim();
    DetectReleaseWhenReady();
    FireAtEndOfStep();
  }

  const Template* bulletTemplate = nullptr;
  float speedBullet = 0;
  /// Twice that of the hand's follow-through.
  float speed = 0;
  YARD_FIELDS(Bomb, Weapon, bulletTemplate, speedBullet, speed)
};

YARD_COMPONENT(Bomb)

}  // namespace yard
