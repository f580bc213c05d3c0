#include "battle/weapons/Weapon.h"
#include "data/tables/ConfigWeaponStats.h"
#include "engine/base/Random.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Hinge.h"

namespace yard {
namespace {

constexpr int kCooldown = 10;
constexpr float kDoubleBladePull = 15;
constexpr float kPunchImpulse = 100;

/// A number below kPowerDraws is drawn every second, and two of them charge a power.
constexpr float kDrawSeconds = 1;
constexpr int kPowerDraws = 15;
constexpr int kLightning = 3;
constexpr int kPunch = 5;

/// A way of holding the main saber.
struct Mode {
  Vec2 offset;
  Vec2 size;
  float forceParts;
  float forceWeakPoint;
  float forceWeapon;
  /// How far the wrist turns either way.
  float swing;
};

constexpr Mode kNormal{{0, -0.0724f}, {0.27f, 5.011055f}, 15, 20, 5, 90};
constexpr Mode kDoubleBlade{{0, 1}, {0.27f, 6}, 20, 25, 7, 180};

}  // namespace

/// One of a pair of sabers. Each use of the main one joins the two into a double blade or parts
/// them again, and lets off the power that it may have charged meanwhile.
class LightSaber final : public Weapon {
 public:
  void DoActiveSkill() override {
    PlaySound(SoundName::PowerLightSaber);
    BeginSkill(kCooldown);
    if (!isMainSaber) return;
    SwitchMode();
    if (std::exchange(powerActive, false)) UsePower();
  }

 private:
  void OnStart() override {
    if (isMainSaber) Repeat(kDrawSeconds, kDrawSeconds, [this] { PowerRandom(); });
    Weapon::OnStart();
  }

  void OnStep() override {
    if (doubleSwordActive) {
      myRigid->AddImpulseAt(direction * (kDoubleBladePull * kStepLength), myRigid->Position());
    }
    CountStep();
    PullTowardsAim();
    ReadAim();
    DetectReleaseWhenReady();
    FireAtEndOfStep();
  }

  void SwitchMode() {
    doubleSwordActive = !doubleSwordActive;
    // The other saber's hinge brings it back to its hand.
    otherSaber->SetActive(!doubleSwordActive);
    singleSaber->SetActive(!doubleSwordActive);
    doubleSaber->SetActive(doubleSwordActive);

    const Mode& mode = doubleSwordActive ? kDoubleBlade : kNormal;
    auto& blade = GetObject().Require<BoxCollider>();
    blade.offset = mode.offset;
    blade.size = mode.size;
    damageController->damage = GetWeaponStats().damage;
    damageController->forceParts = mode.forceParts;
    damageController->forceWeakPoint = mode.forceWeakPoint;
    damageController->forceWeapon = mode.forceWeapon;
    mainHingeJoint->SetLimits(-mode.swing, mode.swing);
  }

  void PowerRandom() {
    // The timer goes on while the saber is swapped out.
    if (powerActive || !IsRunning()) return;
    power = GetRandom().Range(0, kPowerDraws);
    powerActive = power == kLightning || power == kPunch;
    if (!powerActive) return;
    ChargeEffect().SetActive(true);
    PlaySound(power == kLightning ? SoundName::PowerLightSaberEletric : SoundName::PowerSpear);
  }

  void UsePower() {
    ChargeEffect().SetActive(false);
    // Both point along their own y axis.
    Shot shot{.position = myRigid->Position(), .rotation = powerDirection.Angle() - 90};
    if (power == kLightning) {
      Spawn(*lightingTemplate, shot);
      PlaySound(SoundName::PowerLightSaberEletric);
    } else {
      shot.impulse = powerDirection * kPunchImpulse;
      Spawn(*punchTemplate, shot);
      PlaySound(SoundName::PowerLightSaber);
    }
  }

  Object& ChargeEffect() const {
    return power == kLightning ? *vfxLightingCharge : *vfxPunchCharge;
  }

  /// Only the main saber needs the fields after this one.
  bool isMainSaber = false;
  Handle<Object> otherSaber;
  /// The looks of the two modes.
  Handle<Object> singleSaber;
  Handle<Object> doubleSaber;
  Handle<Hinge> mainHingeJoint;
  Handle<Object> vfxLightingCharge;
  Handle<Object> vfxPunchCharge;
  const Template* lightingTemplate = nullptr;
  const Template* punchTemplate = nullptr;
  YARD_FIELDS(LightSaber, Weapon, isMainSaber, otherSaber, singleSaber, doubleSaber, mainHingeJoint,
              vfxLightingCharge, vfxPunchCharge, lightingTemplate, punchTemplate)

  bool doubleSwordActive = false;
  /// The number drawn last, and whether it charged a power.
  int power = 0;
  bool powerActive = false;
};

YARD_COMPONENT(LightSaber)

}  // namespace yard
