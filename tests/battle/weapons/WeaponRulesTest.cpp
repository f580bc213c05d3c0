#include <set>

#include "core/NameConstants.h"
#include "support/ArenaTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

using NameConstants::LeftJoystick;

/// Reads what a weapon keeps to itself.
struct Inside : Weapon {
  static int StepsRun(const Weapon& weapon) { return weapon.*&Inside::countFirstTimeActive; }
  static Vec2 Aim(const Weapon& weapon) { return weapon.*&Inside::direction; }
};

struct Shooter {
  const char* name;
  int id;
  const char* shot;
};

/// One that fires at the end of its step, and one that fires in the middle.
constexpr Shooter kShooters[] = {{"Lance", kLance, "Ball"}, {"Gun", kGun, "Comet"}};

class WeaponRulesTest : public ArenaTest {
 protected:
  std::set<const Object*> Shots(const Shooter& shooter) {
    const std::vector<Object*> found = Spawned(shooter.shot);
    return {found.begin(), found.end()};
  }
};

TEST_F(WeaponRulesTest, APushArmsTheWeaponFromItsTwoHundredAndFirstStepOn) {
  for (const Shooter& shooter : kShooters) {
    for (const int pushedUntil : {200, 201}) {
      SCOPED_TRACE(fmt::format("{} pushed for {} steps", shooter.name, pushedUntil));
      const bool isWarm = pushedUntil > 200;
      Begin({.left = shooter.id, .mode = ModePlay::TwoPlayer});
      const Weapon& weapon = Left().HeldWeapon();
      arena->hands.PushStick(LeftJoystick, {1, 0});
      while (Inside::StepsRun(weapon) < pushedUntil) Steps(1);
      EXPECT_EQ(weapon.CanAttack(), isWarm);
      arena->hands.ReleaseStick(LeftJoystick);
      Steps(1);
      EXPECT_EQ(weapon.SkillsUsed(), isWarm ? 1 : 0);
    }
  }
}

TEST_F(WeaponRulesTest, TheComputerAimsItsOwnWayAndFiresWhenItDropsToZeroWhateverTheStick) {
  for (const Shooter& shooter : kShooters) {
    SCOPED_TRACE(shooter.name);
    Begin({.right = shooter.id, .level = 8});
    Left().Part("Weapons").SetActive(false);
    Left().Health().currentHealth = 1e6;
    // In a match of two, a stick held down would hold back the other side's let-go.
    arena->hands.PushStick(LeftJoystick, {-1, 0});

    const Weapon& weapon = Right().HeldWeapon();
    const BaseCharacterDirection& computer = Right().Controller();
    Vec2 way;
    int checked = 0;
    for (int step = 0; step < 1200; ++step) {
      const std::set<const Object*> before = Shots(shooter);
      const int used = weapon.SkillsUsed();
      if (!computer.direction.IsZero()) way = computer.direction;
      Steps(1);
      if (weapon.SkillsUsed() == used) continue;

      EXPECT_TRUE(Inside::Aim(weapon).IsZero());
      Vec2 flight;  // Of a whole fan of shots, for one that fires several.
      for (const Object* shot : Shots(shooter)) {
        if (!before.contains(shot)) flight += shot->Require<Body>().Velocity();
      }
      ASSERT_FALSE(flight.IsZero()) << "use " << used;
      EXPECT_LT(std::abs(WrapDegrees(flight.Angle() - way.Angle())), 25) << "use " << used;
      ++checked;
    }
    EXPECT_GE(checked, 3);
  }
}

}  // namespace
}  // namespace yard
