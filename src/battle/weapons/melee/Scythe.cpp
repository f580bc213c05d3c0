#include "battle/Sides.h"
#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Makes its owner a ghost, and opens a ring that closes in on the scythe.
class Scythe final : public Weapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    vfxUltimate->SetPositionAndRotation(myRigid->Position(), myRigid->Rotation());
    vfxUltimate->SetActive(true);
    SetRingRadius(kOpenRadius);
    ghost.Enter(Fighter(), GhostState::kSeeThrough, tags::kWeapon);
  }

 private:
  // The skill's course, by what is left of the cool-down.
  static constexpr int kCooldown = 370;
  static constexpr int kEndOfGhost = 320;
  static constexpr int kEndOfRing = 270;

  /// In the ring's own units.
  static constexpr float kOpenRadius = 15;
  static constexpr float kShrinkPerStep = 0.16f;

  void OnStep() override {
    CountStep();
    PullTowardsAim();
    ReadAim();
    DetectReleaseWhenReady();
    if (FireInMidStep() || timeCooldown <= kEndOfRing) return;

    SetRingRadius(vfxUltimate->Require<CircleCollider>().radius - kShrinkPerStep);
    vfxUltimate->SetPosition(myRigid->Position());
    if (timeCooldown == kEndOfGhost) ghost.Leave();
  }

  void OnDisable() override {
    Weapon::OnDisable();
    if (vfxUltimate) vfxUltimate->SetActive(false);
  }

  void SetRingRadius(float radius) const {
    radius = std::max(radius, 0.0f);
    vfxUltimate->Require<CircleCollider>().radius = radius;
    ringBlades->SetLocalScale(radius);
  }

  /// The ring, and the part of it that is scaled by its radius.
  Handle<Object> vfxUltimate;
  Handle<Object> ringBlades;
  YARD_FIELDS(Scythe, Weapon, vfxUltimate, ringBlades)
};

YARD_COMPONENT(Scythe)

}  // namespace yard
