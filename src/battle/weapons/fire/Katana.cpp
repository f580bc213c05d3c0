/*
 * Fires a skill that strengthens the katana's own pull for a while and launches a dragon that then
 * moves by itself. Each step also counts the burn down, whether or not the dragon still exists.
 */
#include "battle/weapons/fire/DragonMove.h"
#include "battle/weapons/fire/FieryWeapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Bursts into flame and sets a dragon loose.
class Katana final : public FieryWeapon {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::PowerKatana);
    BeginSkill(kCooldown);
    Ignite(kFireSteps, kFirePull);

    // DragonMove reads the character, damage and direction as it is switched on, so they must be
    // set during the spawn and not after it.
    const auto setCourse = [this](Object& spawned) {
      auto& dragon = spawned.Require<DragonMove>();
      dragon.damage = SkillDamage();
      dragon.baseCharacterDirection = baseCharacterDirection;
      dragon.direction = powerDirection;
      dragon.yPos = myRigid->Position().y;
    };
    Spawn(*dragonTemplate, {.position = myRigid->Position(), .setUp = setCourse});
  }

 private:
  static constexpr int kCooldown = 375;
  // BurnDown stops with 2 left, so the fire goes out on its 148th call.
  static constexpr int kFireSteps = 150;
  static constexpr float kFirePull = 10;

  void OnStep() override {
    CountStep();
    PullTowardsAim();
    ReadAim();
    DetectReleaseWhenReady();
    BurnDown();
    FireAtEndOfStep();
  }

  const Template* dragonTemplate = nullptr;
  YARD_FIELDS(Katana, FieryWeapon, dragonTemplate)
};

YARD_COMPONENT(Katana)

}  // namespace yard
