#include "battle/weapons/Weapon.h"
#include "battle/weapons/magic/Meteor.h"
#include "engine/content/ComponentType.h"
#include "engine/render/views/SpriteView.h"
#include "engine/scene/World.h"

namespace yard {

/// Lets loose one of five powers, drawn at random, and for a while bends every other fighter's
/// steering. Its dial tells which power comes next.
class PowerGauntlet final : public Weapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    switch (StatePower) {
      case kShield:
        shield = Spawn(*shieldTemplate, {.parent = &GetObject()});
        break;
      case kBlackHole:
        Spawn(*blackHoleTemplate, ShotFromHere(GetObject().Up() * kBlackHoleImpulse));
        break;
      case kMeteorRain:
        meteor->enable = true;
        break;
      case kSlowMotion:
        Spawn(*slowMotionTemplate, ShotFromHere());
        break;
      default:
        Shoot();
    }
    DrawPower();
    imageCharge->color = kWhite;
  }

 private:
  enum Power { kShield, kBlackHole, kMeteorRain, kSlowMotion, kBullet, kPowerCount };
  static constexpr std::array<Color, kPowerCount> kColors{
      {{1, 0, 0}, {0, 1, 0.5f}, {1, 0, 1}, {0, 0.5f, 0}, {1, 1, 0}}};
  static constexpr float kGlow = 0.3f;

  /// A let-go works this early; the button waits for the usual warm-up.
  static constexpr int kWarmUp = 100;
  static constexpr int kCooldown = 200;
  /// Marks on the cool-down.
  static constexpr int kDeviationEnds = 100;
  static constexpr int kRainEnds = 80;

  static constexpr float kBlackHoleImpulse = 10;
  static constexpr float kMuzzle = 0.5f;

  void OnStart() override {
    DrawPower();
    SetColorCharge();
    Weapon::OnStart();
  }

  void OnDisable() override {
    Weapon::OnDisable();
    EndDeviation();
    if (meteor) meteor->enable = false;
    DespawnCarried(shield, GetObject());
  }

  void OnStep() override {
    imageReflection->color = timeCooldown < 0 ? imageCharge->color.WithAlpha(kGlow) : kClear;
    PullTowardsAim();
    CountStep();
    ReadAim();
    if (timeCooldown <= 0) {
      DetectRelease(countFirstTimeActive > kWarmUp);
      SetColorCharge();
    }
    if (isChooseDirection) DoActiveSkill();

    if (timeCooldown == kRainEnds) meteor->enable = false;
    if (timeCooldown > kDeviationEnds) {
      FindCharacterDirection(directionX, directionY);
    } else {
      EndDeviation();
    }
  }

  void DrawPower() { StatePower = GetRandom().Range(0, kPowerCount); }
  void SetColorCharge() { imageCharge->color = kColors.at(StatePower); }

  void Shoot() {
    Shot shot = ShotFromHere(powerDirection * bulletSpeed);
    shot.position += GetObject().Up() * kMuzzle;
    Spawn(*bulletTemplate, shot);
  }

  void FindCharacterDirection(float x, float y) {
    // Afresh, so that a fighter who has gone back to its pool meanwhile is let go.
    EndDeviation();
    GetWorld().ForEachActive<BaseCharacterDirection>([&](BaseCharacterDirection& other) {
      if (baseCharacterDirection == &other) return;
      other.Devx = x;
      other.Devy = y;
      deviated.emplace_back(other);
    });
  }

  void EndDeviation() {
    for (const Handle<BaseCharacterDirection>& other : deviated) {
      if (other) other->Devx = other->Devy = 0;
    }
    deviated.clear();
  }

  const Template* slowMotionTemplate = nullptr;
  const Template* blackHoleTemplate = nullptr;
  const Template* shieldTemplate = nullptr;
  const Template* bulletTemplate = nullptr;
  float bulletSpeed = 0;
  Handle<Meteor> meteor;
  /// The dial, and the glow round it while the skill is ready.
  Handle<SpriteView> imageCharge;
  Handle<SpriteView> imageReflection;
  /// The deviation forced on the others.
  float directionX = 0;
  float directionY = 0;
  YARD_FIELDS(PowerGauntlet, Weapon, slowMotionTemplate, blackHoleTemplate, shieldTemplate,
              bulletTemplate, bulletSpeed, meteor, imageCharge, imageReflection, directionX,
              directionY)

  /// The power of the next use.
  int StatePower = kShield;
  Handle<Object> shield;
  std::vector<Handle<BaseCharacterDirection>> deviated;
};

YARD_COMPONENT(PowerGauntlet)

}  // namespace yard
