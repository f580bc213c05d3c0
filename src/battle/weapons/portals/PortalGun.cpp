#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Fires its two portal bullets in turn, and then reloads.
class PortalGun final : public Weapon {
 public:
  bool CanAttack() const override { return Weapon::CanAttack() && timeReload <= 0; }

  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    PlaySound(SoundName::PowerPortalGunShoot);
    const bool isSecond = countPortal != 0;
    countPortal = isSecond ? 0 : 1;
    if (isSecond) timeReload = kReload;
    Launch(isSecond ? *superBulletTwo : *superBulletOne, powerDirection * bulletSpeed);
  }

 private:
  static constexpr int kCooldown = 70;
  static constexpr int kReload = 300;

  void OnDisable() override {
    Weapon::OnDisable();
    for (const Handle<Object>& object : leftBehind) {
      if (object) object->SetActive(false);
    }
  }

  void OnStep() override {
    if (timeReload > 0) --timeReload;
    CountStep();
    myRigid->SetRotationFrozen(false);
    ReadAim();
    PullTowardsAim();
    DetectReleaseWhenReady();
    if (timeReload <= 0) FireAtEndOfStep();
  }

  Handle<Body> superBulletOne;
  Handle<Body> superBulletTwo;
  float bulletSpeed = 0;
  /// Its bullets and portals, which go when the gun is put away.
  std::vector<Handle<Object>> leftBehind;
  YARD_FIELDS(PortalGun, Weapon, superBulletOne, superBulletTwo, bulletSpeed, leftBehind)

  /// Bullets fired since the last reload.
  int countPortal = 0;
  int timeReload = 0;
};

YARD_COMPONENT(PortalGun)

}  // namespace yard
