/*
 * Checks how a pet follows, pauses, lands and turns around its owner's head. Each test puts the
 * pet at an offset from the head, lets time or single steps pass, then reads its position,
 * animation and scale. The offsets are measured from the head's present position, so the tests
 * depend on SetUp freezing it.
 */
#include "core/NameConstants.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "support/ArenaTest.h"

namespace yard {
namespace {

constexpr int kPup = 1;

/// Player one's pet, beside a head that is held still.
class PetTest : public ArenaTest {
 protected:
  void SetUp() override {
    BeginStandOff({.pet = kPup});
    Head().Require<Body>().SetConstraints(Constraints::FreezeAll);
  }

  void Wait(double seconds) { arena->session.Wait(seconds); }
  static Object& Head() { return Left().Part("Head"); }
  static Object& Pet() { return Left().Part("Pup"); }
  static std::string_view Animation() { return Pet().Require<SkeletonView>().Playing(0); }
  static float Facing() { return Pet().LocalScale().x; }

  /// Puts the pet this far to the right of the head, for the next frame to see.
  static void PutAt(float right) { Pet().SetPosition(Head().Position() + Vec2{right, 0}); }

  /// Whether the pet has moved since it was put this far to the right.
  static bool HasLeft(float right) {
    return Distance(Pet().Position(), Head().Position() + Vec2{right, 0}) > 0.01f;
  }
};

TEST_F(PetTest, IdlesWithinThreeUnitsAndWaitsTwoSecondsBeforeItRunsAfterTheHead) {
  PutAt(2.9f);
  Wait(3);
  EXPECT_FALSE(HasLeft(2.9f));
  EXPECT_EQ(Animation(), "idle");

  PutAt(3);
  Wait(1.9);
  EXPECT_FALSE(HasLeft(3));
  EXPECT_EQ(Animation(), "idle");
  int frames = 0;
  // Only 0.1 of the two seconds is left, so 12 steps must be enough; the cap of 30 ends the loop
  // if it never sets off.
  for (; !HasLeft(3) && frames < 30; ++frames) Steps(1);
  EXPECT_LE(frames, 12);
  EXPECT_EQ(Animation(), "move");
  Wait(1);
  EXPECT_LT(Distance(Pet().Position(), Head().Position()), 3);
  EXPECT_EQ(Animation(), "idle");
}

TEST_F(PetTest, ComingNearTheHeadStartsTheWholePauseAgain) {
  PutAt(5);
  Wait(1.5);
  PutAt(2.9f);
  // The pet needs a step to notice that it is near before it is moved off again.
  Steps(1);
  PutAt(5);
  // A pause that merely carried on would be over, at 1.5 + 1.9 = 3.4 seconds.
  Wait(1.9);
  EXPECT_FALSE(HasLeft(5));
  Wait(0.2);
  EXPECT_TRUE(HasLeft(5));
}

TEST_F(PetTest, ComesDownBehindTheWayItsOwnerIsHeading) {
  for (const bool isHeadingRight : {true, false}) {
    if (isHeadingRight) arena->hands.PushStick(NameConstants::LeftJoystick, {1, 0});
    PutAt(0);
    Pet().SetPosition(Pet().Position() + Vec2{0, 8});
    Wait(4);
    const float right = Pet().Position().x - Head().Position().x;
    EXPECT_LT(Distance(Pet().Position(), Head().Position()), 3);
    // A negative offset is left of the head, which is behind an owner heading right.
    EXPECT_EQ(right < 0, isHeadingRight) << right;
    arena->hands.ReleaseStick(NameConstants::LeftJoystick);
  }
}

TEST_F(PetTest, TurnsToFaceTheHeadOnce) {
  const float towardsRight = Facing();
  ASSERT_GT(towardsRight, 0) << "it starts left of player one's head";
  for (const float right : {2.0f, 2.5f, -2.0f, -2.5f}) {
    PutAt(right);
    Steps(1);
    // The second offset on each side catches a pet that flips again without having crossed over.
    EXPECT_EQ(Facing(), right > 0 ? -towardsRight : towardsRight) << right;
  }
}

}  // namespace
}  // namespace yard
