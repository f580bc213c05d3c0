#include "battle/weapons/ranged/RangedWeapon.h"
#include "engine/base/Random.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Hinge.h"
#include "engine/render/views/LineView.h"

namespace yard {

/// Draws and looses arrows. The skill is, by chance, a volley or a dash as a ghost.
class Bow final : public RangedWeapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    if (GetRandom().Range(0, kSkillDraws) >= kFirstVolleyDraw) return StartRoutine(ShootUltimate());
    ghost.Enter(Fighter());
    vfxDash->SetActive(true);
    HipMaster->AddImpulse(powerDirection * dash);
  }

 private:
  /// Steps since the last automatic arrow.
  static constexpr int kDrawnAt = 30;
  static constexpr int kCreaksAt = 35;
  static constexpr int kLoosedAt = 50;
  static constexpr float kArrowBoost = 1.23f;
  /// How far behind the grip an arrow starts.
  static constexpr float kNockDepth = 0.5f;
  /// Degrees either way.
  static constexpr float kElbowPlay = 1;

  static constexpr int kCooldown = 200;
  static constexpr int kGhostEndsAt = 140;
  static constexpr int kSkillDraws = 10;
  static constexpr int kFirstVolleyDraw = 6;
  static constexpr int kVolleyArrows = 5;
  static constexpr float kVolleySeconds = 0.25f;

  struct Limits {
    bool areUsed = false;
    float min = 0;
    float max = 0;
  };

  // The bow arm is held straight.
  void OnEnable() override {
    freeElbow = {handLeft->useLimits, handLeft->minAngle, handLeft->maxAngle};
    LimitElbow({true, -kElbowPlay, kElbowPlay});
  }

  void OnDisable() override {
    RangedWeapon::OnDisable();
    vfxDash->SetActive(false);
    if (handLeft) LimitElbow(freeElbow);
  }

  void LimitElbow(Limits limits) {
    handLeft->useLimits = limits.areUsed;
    handLeft->SetLimits(limits.min, limits.max);
  }

  void OnStep() override {
    ++timeReloadShoot;
    --arrowCooldown;
    CountStep();
    if (timeCooldown == kGhostEndsAt) EndGhost();
    myRigid->SetRotationFrozen(false);
    ReadAim();
    PullTowardsAim();
    if (IsDrawn()) HoldDrawPose();
    if (timeCooldown < 0) DetectRelease(IsWarm());
    if (FireInMidStep() || !IsFiring()) return;

    if (timeReloadShoot == kCreaksAt) PlaySound(SoundName::PowerBow);
    if (timeReloadShoot < kLoosedAt) return;
    timeReloadShoot = 0;
    arrowCooldown = kDrawnAt;
    Shoot();
  }

  void OnLateFrame() override { bowString->through.at(1) = IsDrawn() ? handRight : AttachFil1; }

  bool IsDrawn() const { return arrowCooldown <= 0 && !direction.IsZero(); }

  // The right elbow goes back while the right hand and the bow arm go forward.
  void HoldDrawPose() const {
    constexpr float kStrength = 100;
    const Vec2 back = Vec2{0, 0.2f} - direction;
    const Vec2 forward = Vec2{0, 0.4f} + direction;
    armRight->AddForce(back * kStrength);
    handRight->Require<Body>().AddForce(forward * (kStrength / 3));
    armLeft->AddForce(forward * (kStrength / 4));
  }

  void Shoot() {
    Shot shot = ShotFromHere(powerDirection * (bulletSpeed * kArrowBoost), SkillDamage());
    shot.position += GetObject().Up() * kNockDepth;
    Spawn(*bulletTemplate, shot);
    myRigid->SetRotationFrozen(true);
  }

  Routine ShootUltimate() {
    PlaySound(SoundName::PowerBowUltimate);
    for (int arrow = 0; arrow < kVolleyArrows; ++arrow) {
      Shoot();
      vfxMuzzle->SetActive(true);
      co_await Seconds(kVolleySeconds);
    }
  }

  void EndGhost() {
    ghost.Leave();
    vfxDash->SetActive(false);
    Spawn(*impactTemplate, {.position = GetObject().Position()});
  }

  const Template* bulletTemplate = nullptr;
  /// Bursts from the bow a while after either skill.
  const Template* impactTemplate = nullptr;
  float bulletSpeed = 0;
  /// The impulse of the ghost's dash.
  float dash = 0;
  Handle<Body> HipMaster;
  Handle<Body> armRight;
  Handle<Body> armLeft;
  Handle<Object> handRight;
  Handle<Hinge> handLeft;
  /// Runs through three objects. The middle one is the first again, or the hand that draws it.
  Handle<LineView> bowString;
  Handle<Object> AttachFil1;
  Handle<Object> vfxDash;
  YARD_FIELDS(Bow, RangedWeapon, bulletTemplate, impactTemplate, bulletSpeed, dash, HipMaster,
              armRight, armLeft, handRight, handLeft, bowString, AttachFil1, vfxDash)

  int timeReloadShoot = 0;
  /// Until the string may be drawn again. `timeCooldown` is the skill's.
  int arrowCooldown = 0;
  Limits freeElbow;
};

YARD_COMPONENT(Bow)

}  // namespace yard
