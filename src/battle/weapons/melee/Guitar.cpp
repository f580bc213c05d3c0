#include "battle/Countdown.h"
#include "battle/weapons/Weapon.h"
#include "engine/base/Random.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Plays one of three powers, drawn anew after each use. The first is always the laser block.
class Guitar final : public Weapon {
 public:
  void DoActiveSkill() override {
    BeginSkill(kCooldown);
    const Shot here{.position = myRigid->Position()};
    if (statePower == kFirstUltimate) {
      PlaySound(SoundName::PowerGuitar1);
      Spawn(*ultimateSecond, here);
    } else if (statePower == kSecondUltimate) {
      PlaySound(SoundName::PowerGuitar2);
      Spawn(*ultimateThird, here);
    } else {
      PlaySound(SoundName::PowerGuitar3);
      RaiseLaserBlock();
    }
    statePower = GetRandom().Range(0, kPowerCount);
  }

 private:
  enum Power { kLaserBlock, kFirstUltimate, kSecondUltimate, kPowerCount };

  static constexpr int kCooldown = 150;
  /// The laser block follows the guitar until the cool-down is down to this.
  static constexpr int kBlockLeftAt = 60;
  static constexpr int kBlockSteps = 80;

  void OnStep() override {
    CountStep();
    PullTowardsAim();
    ReadAim();
    DetectReleaseWhenReady();
    if (timeCooldown > kBlockLeftAt) ultimateFirst->SetPosition(myRigid->Position());
    if (FireInMidStep()) return;
    if (CountDown(countLaserBlock)) myRigid->SetRotationFrozen(false);
  }

  void OnDisable() override {
    Weapon::OnDisable();
    if (ultimateFirst) ultimateFirst->SetActive(false);
  }

  void RaiseLaserBlock() {
    ultimateFirst->Teleport(myRigid->Position());
    ultimateFirst->SetActive(true);
    myRigid->SetRotationFrozen(true);
    countLaserBlock = kBlockSteps;
  }

  /// The laser block.
  Handle<Object> ultimateFirst;
  const Template* ultimateSecond = nullptr;
  const Template* ultimateThird = nullptr;
  /// The power of the next use.
  int statePower = kLaserBlock;
  YARD_FIELDS(Guitar, Weapon, ultimateFirst, ultimateSecond, ultimateThird, statePower)

  int countLaserBlock = 0;
};

YARD_COMPONENT(Guitar)

}  // namespace yard
