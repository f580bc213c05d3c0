#include "battle/weapons/Weapon.h"
#include "battle/weapons/magic/BulletTeleport.h"
#include "engine/base/Random.h"
#include "engine/content/ComponentType.h"
#include "engine/render/views/ParticleEmitter.h"

namespace yard {

/// Casts a fireball, a wall or a teleport, drawn at random. Its glow tells which comes next.
class Scepter final : public Weapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    switch (StatePower) {
      case kBullet:
        Spawn(*bulletTemplate, ShotFromHere(powerDirection * speedBullet, SkillDamage()));
        PlaySound(SoundName::PowerScepterAttack);
        break;
      case kWall:
        CastWall();
        break;
      default:
        CastTeleport();
    }
    StatePower = GetRandom().Range(0, kPowerCount);
  }

 private:
  enum Power { kBullet, kWall, kTeleport, kPowerCount };
  static constexpr std::array<Color, kPowerCount> kColors{{{1, 0, 0}, {0, 1, 0}, {1, 0, 1}}};
  static constexpr int kCooldown = 100;
  static constexpr float kWallTurn = 45;

  void OnStart() override {
    ChangeColorCharge();
    Weapon::OnStart();
  }

  void OnStep() override {
    PullTowardsAim();
    CountStep();
    ReadAim();
    DetectReleaseWhenReady();
    if (timeCooldown <= 0) ChangeColorCharge();
    FireAtEndOfStep();
  }

  void ChangeColorCharge() { chargeSkill->startColor = kColors.at(StatePower); }

  /// The wall goes along the diagonal of the scepter's own frame, which is how the staff lies.
  void CastWall() {
    Shot shot = ShotFromHere(Vec2{-2 * speed, -2 * speed}.Rotated(myRigid->Rotation()));
    shot.rotation += kWallTurn;
    shot.position -= Vec2::FromAngle(shot.rotation);
    Spawn(*wallTemplate, shot);
    PlaySound(SoundName::PowerScepterDefend);
  }

  void CastTeleport() {
    const Handle<Object> shot =
        Spawn(*teleportTemplate, ShotFromHere(powerDirection * speedBullet));
    auto& bullet = shot->Require<BulletTeleport>();
    bullet.hip = hip;
    bullet.pointToChange = Fighter();
    PlaySound(SoundName::PowerScepterTeleport);
  }

  const Template* bulletTemplate = nullptr;
  const Template* wallTemplate = nullptr;
  const Template* teleportTemplate = nullptr;
  /// The power of the next use.
  int StatePower = kBullet;
  /// Impulses: of the wall, and of both bullets.
  float speed = 0;
  float speedBullet = 0;
  Handle<ParticleEmitter> chargeSkill;
  Handle<Object> hip;
  YARD_FIELDS(Scepter, Weapon, bulletTemplate, wallTemplate, teleportTemplate, StatePower, speed,
              speedBullet, chargeSkill, hip)
};

YARD_COMPONENT(Scepter)

}  // namespace yard
