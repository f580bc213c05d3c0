/*
 * Runs tweens in a simulated world and checks their values, completions and endings at chosen
 * moments. Count makes a linear tween from 0 to 10 that writes each value into the fixture and
 * counts its completion, so a one-second tween shows its progress in tenths. The easing curves are
 * tested apart, without a world.
 */
#include "engine/animation/Tween.h"
#include "support/ExpectedErrors.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

class TweenTest : public WorldTest {
 protected:
  Tween Count(float seconds) {
    return TweenValue(object, 0, 10, seconds, [this](float now) { value = now; })
        .Eased(Ease::Linear)
        .Then([this] { ++completions; });
  }

  Object& object = world.CreateObject("Object");
  float value = -1;
  int completions = 0;
};

TEST(EaseTest, NoCurveJumpsOnItsWayFromZeroToOne) {
  ForEachEnumerator<Ease>([](std::string_view name, Ease ease) {
    // Step is meant to jump, so the bound of 0.02 per thousandth would fail on it.
    if (ease == Ease::Step) return;
    for (float i = 0; i < 1000; ++i) {
      ASSERT_NEAR(ApplyEase(ease, i / 1000), ApplyEase(ease, (i + 1) / 1000), 0.02) << name;
    }
  });
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
  world.Time().scale = 0;
  TweenScale(object, 0, 0).InRealTime();
  TweenScale(object, 0.7f, 0.4f).After(1).Eased(Ease::Linear).InRealTime();
  Count(0.1f);
  RunFor(1.2);
  // The delayed tween starts from the 0 that the first one set, and 0.2 of its 0.4 seconds have
  // gone: 0.7 * 0.5 = 0.35.
  EXPECT_NEAR(object.LocalScale().x, 0.35, 1e-3);
  RunFor(0.3);
  EXPECT_EQ(object.LocalScale().x, 0.7f);
  EXPECT_EQ(value, 0) << "scaled time stood still";
}

TEST_F(TweenTest, LoopsCompleteOnceAfterTheLastPass) {
  const Tween tween = Count(1).Looped(LoopMode::Yoyo, 2);
  RunFor(1.2);
  // The second yoyo pass runs backwards: 10 - 0.2 * 10 = 8.
  EXPECT_NEAR(value, 8, 1e-3);
  RunFor(2);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(tween.IsPlaying());

  Count(1).Looped(LoopMode::Restart);
  RunFor(5.2);
  // Without a count the loop goes on: 0.2 into the sixth pass gives 2, and completions still holds
  // the one from the yoyo.
  EXPECT_NEAR(value, 2, 1e-3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrItsTargetDies) {
  Count(1);
  RunFor(0.5);
  KillTweens(object);
  RunFor(1);
  EXPECT_NEAR(value, 5, 1e-3);

  Count(1);
  object.Destroy();
  RunFor(2);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACallbackMayStartTweensOrThrow) {
  const ExpectedErrors errors;
  TweenScale(object, 2, 0).Then([this] {
    Count(0.1f);
    throw std::runtime_error("slip");
  });
  Count(0.1f);
  RunFor(0.2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(errors.Lines().size(), 1);
}

}  // namespace
}  // namespace yard
