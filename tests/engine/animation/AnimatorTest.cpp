/*
 * Builds small objects from JSON, runs the world for set times and compares their values with
 * results that can be worked out by hand. Animated positions are added to the pose at rest, while
 * scale multiplies it. The last test checks faulty descriptions without playing them.
 */
#include "engine/animator/Animator.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/layout/UiRect.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

using AnimatorTest = WorldTest;

TEST_F(AnimatorTest, LoopsAboutThePoseAtRestAndStartsAfreshWhenSwitchedOn) {
  Object& badge = Build(R"({"position": [5, 1], "scale": 2, "Animator":
      {"seconds": 1, "loop": true, "ease": "Linear", "y": [0, 10, 0], "scale": [1, 3]}})");
  badge.SetLocalPosition({7, 1});
  RunFor(1.2);
  EXPECT_EQ(badge.LocalPosition().x, 7) << "x has no keys";
  // After 1.2 seconds the loop is 0.2 in: y has risen by 4 from its rest at 1, and the scale is
  // 1.4 times 2.
  EXPECT_NEAR(badge.LocalPosition().y, 5, 1e-3);
  EXPECT_NEAR(badge.LocalScale().x, 2.8, 1e-3);

  badge.SetActive(false);
  badge.SetActive(true);
  EXPECT_EQ(badge.LocalPosition().y, 1);
  EXPECT_EQ(badge.LocalScale().x, 2);
}

TEST_F(AnimatorTest, AStateAskedForWhileOffPlaysLaterAndIsUndoneByTheNext) {
  Object& panel = Build(R"({"active": false, "Animator": {"realTime": true, "defaultState": "Idle",
      "states": {"Idle": {}, "Open": {"beats": [0, "0.4 Linear", 1], "then": "Idle", "tracks": {
          "Card": {"x": [-100, 0, 20], "alpha": [0, 0.5, 0.5]},
          "Flash": {"active": {"0": 0, "0.3": 1}}}}}},
      "children": {"Card": {"UiRect": {"position": [10, 0]}, "UiGroup": {}},
                   "Flash": {"active": false}}})");
  auto& animator = panel.Require<Animator>();
  const Vec2& position = panel.Find("Card")->Require<UiRect>().position;
  // World time stands still, so what moves from here on moves by realTime.
  world.Time().scale = 0;
  animator.Play("Open");
  panel.SetActive(true);
  EXPECT_EQ(position.x, -90);
  RunFor(0.2);
  // Half of the 0.4 second beat takes x from -100 to -50, added to the rest at 10; Flash still
  // waits for 0.3.
  EXPECT_NEAR(position.x, -40, 1e-3);
  EXPECT_NEAR(panel.Find("Card")->Require<UiGroup>().alpha, 0.25, 1e-3);
  EXPECT_FALSE(panel.Find("Flash")->IsActive());
  RunFor(0.2);
  EXPECT_TRUE(panel.Find("Flash")->IsActive());
  RunFor(0.7);
  // At 1.1 seconds Open is past its last beat, and Idle, which has no tracks, leaves the pose at
  // rest.
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(position.x, 10);
  EXPECT_FALSE(panel.Find("Flash")->IsActive());
}

TEST_F(AnimatorTest, FaultsAreFoundWithoutPlaying) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("defaultState": "Gone")", "no state"},
      {R"("states": {"A": {"tracks": {"Gone": {}}}})", "no object"},
      {R"("x": [0, 1])", "seconds"},
      {R"("beats": [0, 1], "x": [0, 1, 2])", "3 values for 2 beats"},
      {R"("seconds": 1, "x": {"1": 0, "0": 1})", "out of order"},
      {R"("seconds": 1, "x": {"1 Wobbly": 0})", "optional ease"},
      {R"("alpha": 0)", "nothing to tint"}};
  for (const auto& fault : cases) {
    // Doubled braces print as one, so the text checked is an object whose Animator holds the case.
    EXPECT_THAT([&] { world.Check(Parse(fmt::format(R"({{"Animator": {{{}}}}})", fault.first))); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace yard
