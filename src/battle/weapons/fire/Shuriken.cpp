#include "battle/weapons/fire/FieryWeapon.h"
#include "engine/base/Random.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Throws three stars. The fourth use turns its owner into an untouchable ball of fire.
class Shuriken final : public FieryWeapon {
 public:
  void DoActiveSkill() override { number < kStars ? ThrowStar() : BeginFireCharge(); }

 private:
  static constexpr int kStars = 3;
  static constexpr int kStarCooldown = 50;
  static constexpr float kStarImpulse = 21;
  static constexpr int kMostTorque = 200;

  static constexpr int kFireCooldown = 125;
  static constexpr int kFireSteps = 120;
  static constexpr float kFirePull = 8;

  void OnStep() override {
    CountStep();
    PullTowardsAim();
    ReadAim();
    if (timeCooldown == 0 && number >= kStars) vfxCharge->SetActive(true);
    DetectReleaseWhenReady();
    if (BurnDown()) Spawn(*impactTemplate, {.position = myRigid->Position()});
    FireAtEndOfStep();
  }

  void ThrowStar() {
    BeginSkill(kStarCooldown);
    PlaySound(SoundName::PowerShuriken);
    Shot shot = ShotFromHere(powerDirection * kStarImpulse, SkillDamage());
    shot.rotation += 180;
    auto& star = Spawn(*bulletTemplate, shot)->Require<Body>();
    star.AddTorque(static_cast<float>(GetRandom().Range(-kMostTorque, kMostTorque)));
    ++number;
  }

  void BeginFireCharge() {
    BeginSkill(kFireCooldown);
    PlaySound(SoundName::PowerShurikenUlti);
    vfxCharge->SetActive(false);
    Ignite(kFireSteps, kFirePull);
    collider->SetEnabled(false);
    hidesWing = hidesWing || wing->IsSwitchedOn();
    wing->SetActive(false);
    ghost.Enter(Fighter(), 0);
    myRigid->AddImpulse(powerDirection);
    number = 0;
  }

  void Extinguish() override {
    FieryWeapon::Extinguish();
    if (std::exchange(hidesWing, false) && wing) wing->SetActive(true);
    ghost.Leave();
    collider->SetEnabled(true);
  }

  const Template* bulletTemplate = nullptr;
  /// Where the fire charge ends.
  const Template* impactTemplate = nullptr;
  /// Shown while the next use is the fire charge.
  Handle<Object> vfxCharge;
  Handle<Object> wing;
  Handle<Collider> collider;
  YARD_FIELDS(Shuriken, FieryWeapon, bulletTemplate, impactTemplate, vfxCharge, wing, collider)

  /// Stars thrown since the last fire charge.
  int number = 0;
  /// Not every fighter has a wing to give back.
  bool hidesWing = false;
};

YARD_COMPONENT(Shuriken)

}  // namespace yard
