/*
 * Checks the powers of the scepter and the gauntlet against a dummy opponent. Since a use may
 * bring a different power, most tests go on using the weapon until the wanted object or state
 * shows up, then measure what it does to the dummy's place, steering or health.
 */
#include "battle/weapons/magic/Meteor.h"
#include "support/SkillTest.h"
#include "support/WeaponIds.h"

namespace yard {
namespace {

class MagicTest : public SkillTest {
 protected:
  /// How far the dummy gets in a second of running at player one.
  float DummyRuns() {
    const float start = HipOf(Right()).x;
    Flick(NameConstants::RightJoystick, {-1, 0}, 50);
    return start - HipOf(Right()).x;
  }
};

TEST_F(MagicTest, TheSceptersWallStandsAlongTheAimAndBlocks) {
  Arm(kScepter);
  const Object& wall = UseUntil(0, 10, {1, 0}, "Wall");
  Steps(20);
  EXPECT_GT(wall.Position().x, HipOf(Left()).x + 1);
  DummyRuns();
  EXPECT_GT(HipOf(Right()).x, wall.Position().x);
}

TEST_F(MagicTest, TheGauntletBendsTheOthersSteeringForAHundredSteps) {
  Arm(kGauntlet);
  Use({-1, 0});
  Steps(99);
  EXPECT_NE(Right().Controller().Devy, 0);
  EXPECT_EQ(Left().Controller().Devy, 0);
  // Steering is still bent after 99 steps and must be straight after the hundredth.
  Steps(1);
  EXPECT_EQ(Right().Controller().Devy, 0);
}

TEST_F(MagicTest, TheBlackHolePullsAndHurts) {
  Arm(kGauntlet);
  Object& hole = UseUntil(-10, 11, {1, 0}, "BlackHole");
  Body& body = hole.Require<Body>();
  EXPECT_GT(Dot(body.Velocity(), Left().HeldWeapon().GetObject().Up()), 8);

  body.SetVelocity({});
  // The hole is stopped and set about 4.5 from the dummy's hip, so coming within 2 shows a real
  // pull.
  hole.Teleport(HipOf(Right()) + Vec2{-4, 2});
  const float health = DummyHealth();
  float nearest = Distance(HipOf(Right()), hole.Position());
  for (; hole.IsActive(); Steps(1)) {
    nearest = std::min(nearest, Distance(HipOf(Right()), hole.Position()));
  }
  EXPECT_LT(nearest, 2);
  EXPECT_LT(DummyHealth(), health);
}

TEST_F(MagicTest, TheSlowMotionFieldSlows) {
  Arm(kGauntlet);
  // The free run is measured before there is a field, as the yardstick for the slowed one.
  const float freely = DummyRuns();
  const Object& field = UseUntil(0, 15, {1, 0}, "SlowMotion");
  Steps(100);
  Left().MoveHipTo({-15, 2.1f});
  Right().MoveHipTo({field.Position().x + 2, 2.1f});
  EXPECT_LT(DummyRuns(), freely / 2);
}

TEST_F(MagicTest, MeteorsFallAheadUntilTheRainEnds) {
  Arm(kGauntlet);
  const Meteor& rain = *Left().Root().GetInChildren<Meteor>();
  UseUntil(0, 7, {1, 0}, [&] { return rain.enable; });
  const float health = DummyHealth();
  Steps(119);
  EXPECT_TRUE(rain.enable);
  Steps(1);
  EXPECT_FALSE(rain.enable);
  // Meteors already falling when the rain ends need time to land, hurt the dummy and vanish.
  Steps(60);
  EXPECT_LT(DummyHealth(), health);
  EXPECT_FALSE(Active("Meteor"));
}

}  // namespace
}  // namespace yard
