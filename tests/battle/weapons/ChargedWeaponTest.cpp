/*
 * Plays charged weapons through stick flicks in a two-fighter stand-off and checks when a let-go
 * counts as a skill and what the skill then does. Tests step the world by hand after a flick, then
 * read the weapon's skill count or how far a body moved or turned.
 */
#include "core/NameConstants.h"
#include "support/ArenaTest.h"

namespace yard {
namespace {

using NameConstants::LeftJoystick;
using NameConstants::RightJoystick;

using ChargedWeaponTest = ArenaTest;

TEST_F(ChargedWeaponTest, ALetGoIsUsedUpWhileTheMeterRefills) {
  BeginStandOff();
  Flick(LeftJoystick, {-1, 0});
  Steps(120);
  Flick(LeftJoystick, {1, 0});
  // The second flick came before the meter was full. Waiting out the refill shows that it was
  // dropped, not kept for later.
  Steps(kStepsUntilReady);
  EXPECT_EQ(Left().HeldWeapon().SkillsUsed(), 1);
  Flick(LeftJoystick, {1, 0});
  EXPECT_EQ(Left().HeldWeapon().SkillsUsed(), 2);
}

TEST_F(ChargedWeaponTest, NoLetGoCountsWhileEitherStickIsTouched) {
  // A zero push touches the stick without aiming it, so the touch alone holds the left let-go back
  // until the release.
  BeginStandOff().hands.PushStick(RightJoystick, {});
  Flick(LeftJoystick, {1, 0});
  Steps(10);
  EXPECT_EQ(Left().HeldWeapon().SkillsUsed(), 0);
  arena->hands.ReleaseStick(RightJoystick);
  Steps(1);
  EXPECT_EQ(Left().HeldWeapon().SkillsUsed(), 1);
  EXPECT_EQ(Right().HeldWeapon().SkillsUsed(), 0);
}

TEST_F(ChargedWeaponTest, TheSwordDashesAsHardAsTheStickWasPushed) {
  const auto dash = [&](float push) {
    BeginStandOff();
    Right().Root().SetActive(false);
    Flick(LeftJoystick, {push, 0});
    const float start = Left().Part("Hip").Position().x;
    Steps(40);
    return Left().Part("Hip").Position().x - start;
  };
  const float full = dash(1);
  EXPECT_GT(full, 8);
  EXPECT_LT(dash(0.4f), full * 0.75f);
}

TEST_F(ChargedWeaponTest, TheHammerWhirlsTheWayItWasAimed) {
  for (const float way : {1.0f, -1.0f}) {
    BeginStandOff({.left = 1});
    Flick(LeftJoystick, {way, 0});
    const auto& hammer = Left().HeldWeapon().GetObject().Require<Body>();
    float turned = 0;
    for (int step = 0; step < 50; ++step) {
      const float before = hammer.Rotation();
      Steps(1);
      // Wrapping each step's change keeps the sum right across the 180 degree seam: from 179 to
      // -179 adds 2, not -358.
      turned += WrapDegrees(hammer.Rotation() - before);
    }
    EXPECT_GT(-way * turned, 540);
  }
}

}  // namespace
}  // namespace yard
