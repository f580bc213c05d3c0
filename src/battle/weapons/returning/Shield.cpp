#include "battle/weapons/returning/ReturningWeapon.h"
#include "engine/base/Random.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Grows, is thrown or sends out a slash, drawn at random. Each time its owner charges behind it.
class Shield final : public ReturningWeapon {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::PowerShield);
    // Without a shield to throw, the request stands for the next power.
    if (statePower != kThrow || isGrab) UsePower();
    DrawPower();
  }

 private:
  enum Power { kGrow, kThrow, kSlash, kPowerCount };

  static constexpr int kCooldown = 200;
  /// Marks on the cool-down.
  static constexpr int kChargeEnds = 150;
  static constexpr int kGrowthEnds = 120;

  static constexpr float kChargeSpeed = 40;
  static constexpr float kGrowth = 1.6f;
  static constexpr float kGrownDrag = 10000;
  static constexpr float kSlashImpulse = 10;

  void OnStart() override {
    Weapon::OnStart();
    DrawPower();
  }

  void OnDisable() override {
    ReturningWeapon::OnDisable();
    Shrink();
    SetCharging(false);
  }

  void OnStep() override {
    CountStep();
    ReadAim(timeCooldown >= kChargeEnds);
    DetectReleaseWhenReady();
    if (FireInMidStep()) return;

    WatchForCatch();
    if (timeCooldown == kGrowthEnds) Shrink();
    SetCharging(timeCooldown > kChargeEnds);
    if (timeCooldown > kChargeEnds) Shove(kChargeSpeed);
  }

  void DrawPower() { statePower = GetRandom().Range(0, kPowerCount); }

  void UsePower() {
    BeginSkill(kCooldown);
    switch (statePower) {
      case kGrow:
        GetObject().SetLocalScale(GetObject().LocalScale() * kGrowth);
        myRigid->linearDrag = kGrownDrag;
        break;
      case kThrow:
        Throw(speedShieldMove);
        break;
      default:
        Spawn(*slashTemplate, ShotFromHere(powerDirection * (speedShieldMove * kSlashImpulse)));
    }
  }

  void Shrink() {
    myRigid->linearDrag = 0;
    GetObject().SetLocalScale(1);
  }

  void SetCharging(bool isCharging) {
    for (Body* body : {myRigid.Get(), handLeft.Get(), armLeft.Get(), hipMaster.Get()}) {
      if (body) body->SetRotationFrozen(isCharging);
    }
    if (vfxSkill) vfxSkill->SetActive(isCharging);
  }

  /// Held stiff during the charge.
  Handle<Body> handLeft;
  Handle<Body> armLeft;
  Handle<Body> hipMaster;
  /// The strength of the throw and of the slash.
  float speedShieldMove = 3;
  const Template* slashTemplate = nullptr;
  /// Shown during the charge.
  Handle<Object> vfxSkill;
  YARD_FIELDS(Shield, ReturningWeapon, handLeft, armLeft, hipMaster, speedShieldMove, slashTemplate,
              vfxSkill)

  /// The power of the next use.
  int statePower = kGrow;
};

YARD_COMPONENT(Shield)

}  // namespace yard
