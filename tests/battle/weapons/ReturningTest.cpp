/*
 * Checks weapons that leave the hand and come back, and the shield's charge. Thrown and Held are
 * the objects that show where the weapon is, and a throw is over when Thrown goes inactive.
 */
#include "support/SkillTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

using ReturningTest = SkillTest;

TEST_F(ReturningTest, TheBoomerangHitsOnceInEachThrowAndIsCaught) {
  Arm(kBoomerang);
  for (int round = 0; round < 2; ++round) {
    Place(-4, 4);
    Use({1, 0});
    int wounds = 0;
    for (int step = 0; Active("Thrown") && step < 150; ++step) {
      const float health = DummyHealth();
      Steps(1);
      // Every step on which health drops counts as a wound, so a boomerang that hit on its way out
      // and again on its return would give 2.
      wounds += DummyHealth() < health ? 1 : 0;
      if (step == 20) {
        EXPECT_FALSE(Left().HeldWeapon().CanAttack());
      }
    }
    EXPECT_EQ(wounds, 1);
    EXPECT_TRUE(Active("Held"));
    EXPECT_TRUE(Left().HeldWeapon().CanAttack());
  }
}

TEST_F(ReturningTest, TheShieldGrowsAndChargesTheWayItWasFirstAimed) {
  Arm(kShield);
  const Object& shield = Left().HeldWeapon().GetObject();
  UseUntil(-15, -20, {1, 0}, [&] { return shield.LocalScale().x > 1; });
  const float start = HipOf(Left()).x;
  // Steering the other way during the charge must not turn it.
  arena->hands.PushStick(NameConstants::LeftJoystick, {-1, 0});
  Steps(49);
  EXPECT_GT(HipOf(Left()).x, start + 4);
  // The shield is still full size after 79 steps and back to normal on the eightieth.
  Steps(30);
  EXPECT_FLOAT_EQ(shield.LocalScale().x, 1.6f);
  Steps(1);
  EXPECT_EQ(shield.LocalScale().x, 1);
}

TEST_F(ReturningTest, TheThrownShieldIsBackBeforeTheCoolDownEnds) {
  Arm(kShield);
  UseUntil(-15, -20, {1, 0}, "Thrown");
  EXPECT_FALSE(Active("Held"));
  Steps(200);
  EXPECT_TRUE(Active("Held"));
}

}  // namespace
}  // namespace yard
