#include "battle/weapons/Weapon.h"
#include "core/sound/AudioClipManager.h"
#include "engine/content/ComponentType.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

/// A block of ice, which grows quickly at first and then ever more slowly.
class Ice final : public Component {
  void OnEnable() override { AudioClipManager::Instance().PlaySound(SoundName::PowerIce); }

  void OnStep() override {
    Resize();
    startLength += maxLength - startLength / ratioMax;
  }

  void OnDisable() override {
    startLength = 0;
    Resize();
  }

  void Resize() const { GetObject().SetLocalScale({startLength / ratioLength, startLength}); }

  /// Its size now, which tends to `maxLength` times `ratioMax`.
  float startLength = 0;
  float maxLength = 0;
  float ratioMax = 1;
  /// Its height over its width.
  float ratioLength = 1;
  YARD_FIELDS(Ice, Component, startLength, maxLength, ratioMax, ratioLength)
};

/// A ball that turns into a block of ice at the first thing that it touches.
class IceBullet final : public Component {
 public:
  /// Both are handed on to the block.
  Handle<BaseCharacterDirection> baseCharacterDirection;
  float damage = 0;

 private:
  void OnContact(const Contact& /*contact*/) override {
    AudioClipManager::Instance().PlaySound(SoundName::PowerIceCreamHit);
    SpawnFor(*baseCharacterDirection, *iceTemplate,
             {.position = GetObject().Position(), .damage = damage});
    GetWorld().Use<ObjectPool>().Despawn(GetObject());
  }

  const Template* iceTemplate = nullptr;
  YARD_FIELDS(IceBullet, Component, iceTemplate)
};

/// Fires a ball of ice, as hard as the stick was pushed.
class IceCream final : public Weapon {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::PowerIceCreamShoot);
    BeginSkill(kCooldown);
    auto& ball =
        Spawn(*bulletTemplate, ShotFromHere(powerDirection * kImpulse))->Require<IceBullet>();
    ball.baseCharacterDirection = baseCharacterDirection;
    ball.damage = SkillDamage();
  }

 private:
  static constexpr int kCooldown = 150;
  static constexpr float kImpulse = 30;

  void OnStep() override {
    PullTowardsAim();
    CountStep();
    const Vec2 push = RawAim();
    if (!push.IsZero()) powerDirection = push;
    direction = push.Normalized();
    DetectReleaseWhenReady();
    FireAtEndOfStep();
  }

  const Template* bulletTemplate = nullptr;
  YARD_FIELDS(IceCream, Weapon, bulletTemplate)
};

YARD_COMPONENT(Ice)
YARD_COMPONENT(IceBullet)
YARD_COMPONENT(IceCream)

}  // namespace yard
