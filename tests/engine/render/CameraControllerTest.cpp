/*
 * Follows two targets with a camera controller and checks the rectangle that the camera shows. The
 * tests move or remove targets, change the boundaries or the window's aspect, run the world on,
 * and then read the view, either settled or between steps.
 */
#include "engine/render/views/Camera.h"
#include "engine/render/views/CameraBoundaries.h"
#include "engine/render/views/CameraController.h"
#include "engine/render/views/Stage.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

class CameraControllerTest : public WorldTest {
 protected:
  Rect Settled() {
    RunFor(12);
    return camera.Shown();
  }

  Object& scene = Build(R"({"children": {
    "A": {"position": [-3, 10]}, "B": {"position": [3, 14]},
    "Camera": {"Camera": {}, "CameraBoundaries": {"left": -40, "right": 40, "bottom": -5, "top": 40},
      "CameraController": {"minHeight": 18, "maxHeight": 36, "margin": [4, 4], "targets": [
        {"object": "A"}, {"object": "B", "horizontalInfluence": 0.5, "verticalInfluence": 0}]}}}})");
  // These four look into the scene, so it must be declared, and thereby built, before them.
  Object& a = *scene.Find("A");
  Object& b = *scene.Find("B");
  Camera& camera = *scene.GetInChildren<Camera>();
  CameraController& controller = *scene.GetInChildren<CameraController>();
};

TEST_F(CameraControllerTest, StartsOnTheWeightedMiddleAndGlidesToWhoIsLeft) {
  Steps(1);
  // A counts in full and B by half in x: (-3 + 3 * 0.5) / 1.5 = -1. In y only A counts, which
  // leaves 10.
  EXPECT_NEAR(Distance(camera.Shown().Center(), {-1, 10}), 0, 1e-3);
  EXPECT_NEAR(camera.Shown().Height(), 18, 1e-3);

  controller.horizontalSmoothness = 0.5f;
  controller.RemoveTarget(0);
  controller.RemoveTarget(1);
  RunFor(0.5);
  // B, at 3, is still followed. The distance of 4 shrinks by a factor of e within the smoothness,
  // here 0.5. Without any target, below, the camera stays where it is.
  EXPECT_NEAR(camera.GetObject().Position().x, 3 - 4 / std::exp(1.0), 0.05);

  b.Destroy();
  EXPECT_NEAR(Settled().Center().x, 3 - 4 / std::exp(1.0), 0.05);
}

TEST_F(CameraControllerTest, KeepsEveryTargetInViewInAnyWindow) {
  for (const float aspect : {4.0f / 3, 16.0f / 9, 21.0f / 9}) {
    for (const Vec2 other : {Vec2{20, 0}, Vec2{-30, 26}}) {
      world.Use<Stage>().aspect = aspect;
      a.SetPosition({-35, 0});
      b.SetPosition(other);
      const Rect shown = Settled();
      EXPECT_TRUE(shown.Contains({-38, -3}) && shown.Contains(other + Vec2{3, 3})) << aspect;
      EXPECT_GE(shown.min.x, -40.01f);
      EXPECT_GE(shown.min.y, -5.01f);
    }
  }
}

TEST_F(CameraControllerTest, StopsAtTheBoundariesAndPrefersTheLeaderWhenItMustChoose) {
  a.SetPosition({200, -300});
  b.SetPosition({30, 0});
  Rect shown = Settled();
  EXPECT_NEAR(shown.max.x, 40, 0.01);
  EXPECT_NEAR(shown.min.y, -5, 0.01);
  EXPECT_NEAR(shown.Height(), 18, 0.01);

  scene.GetInChildren<CameraBoundaries>()->useRight = false;
  shown = Settled();
  // The targets are 170 apart, too far for a view 36 high, so the one with full influence decides.
  EXPECT_TRUE(shown.Contains({203, 0}));
  EXPECT_NEAR(shown.Height(), 36, 0.01);
}

TEST_F(CameraControllerTest, MovesAndZoomsInEveryFrameBetweenSteps) {
  Steps(1);
  b.SetPosition({38, 14});
  Steps(2);
  // Three frames make up one step, so a camera that moved by steps alone would stand still in some
  // of these frames.
  for (int i = 0; i < 12; ++i) {
    const Rect before = camera.Shown();
    world.Frame(kStepLength / 3);
    EXPECT_GT(camera.Shown().Height(), before.Height());
    EXPECT_GT(camera.Shown().Center().x, before.Center().x);
  }
}

}  // namespace
}  // namespace yard
