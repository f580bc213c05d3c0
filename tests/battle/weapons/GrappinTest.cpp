/*
 * Follows a chain that is thrown along the aim and either anchors and draws its holder in, or
 * comes back. The Chain object being active is what tells that it is out.
 */
#include "support/SkillTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

class GrappinTest : public SkillTest {
 protected:
  void SetUp() override { Arm(kGrappin); }
  bool IsOut() { return Left().Part("Weapons/Grappin/Chain").IsActive(); }
};

TEST_F(GrappinTest, AMissComesBackOnTimeWhateverIsRequestedMeanwhile) {
  Place(-18, 0);
  Use(Vec2::FromAngle(40));
  // Asked for while the chain is out, this use must be neither obeyed nor stored: the count below
  // stays at 1.
  Flick(NameConstants::LeftJoystick, {1, 0}, 9);
  Steps(48);
  EXPECT_TRUE(IsOut());
  Steps(1);
  EXPECT_FALSE(IsOut());
  Steps(5);
  EXPECT_EQ(Left().HeldWeapon().SkillsUsed(), 1);

  Use({0, 1});
  EXPECT_TRUE(IsOut());
}

TEST_F(GrappinTest, DrawsItsHolderToWhereItAnchors) {
  Place(6, -15);
  Use(Vec2::FromAngle(14));  // At the post that ends the map.
  int steps = 0;
  for (; IsOut(); ++steps) Steps(1);
  EXPECT_LT(steps, 80);
  EXPECT_GT(HipOf(Left()).x, 14);
}

TEST_F(GrappinTest, AShieldBubbleSendsItBackAtOnce) {
  Place(-6, 6);
  Right().Part("Body/Bubble").SetActive(true);
  const float health = DummyHealth();
  Use({1, 0});
  Steps(20);
  EXPECT_FALSE(IsOut());
  EXPECT_EQ(DummyHealth(), health);
}

}  // namespace
}  // namespace yard
