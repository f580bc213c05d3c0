/*
 * Builds map props from short JSON snippets, steps the world and compares the result with values
 * worked out by hand. Most tests hold a reference to the live object or its component and read it
 * again after Steps or RunFor, so the building comes first. DropCrate supplies the loose body that
 * rides, touches or lands on the prop.
 */
#include "engine/physics/Body.h"
#include "engine/render/views/SpriteView.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

class MapPropsTest : public WorldTest {
 protected:
  MapPropsTest() : WorldTest(ContentFolder()) {}

  Object& DropCrate(Vec2 position) {
    Object& crate = Build(R"({"extends": "Maps/Kit/Loose"})");
    crate.SetPosition(position);
    return crate;
  }
};

TEST_F(MapPropsTest, APlatformWaitsGoesOutInItsOwnAxesAndComesBack) {
  // Turned by 90 degrees, the platform's own x is the world's y. A lap is 5 steps of pause, 10 out
  // at 0.2 a step to y 2, then 20 back at 0.1.
  Object& platform = Build(R"({"rotation": 90, "MovementObject": {"timePauseMax": 5,
      "vectorMove1": [10, 0], "time1Max": 10, "vectorMove2": [-5, 0], "time2Max": 20}})");
  for (int lap = 0; lap < 2; ++lap) {
    for (const auto& [steps, y] : {std::pair{5, 0.0}, {1, 0.2}, {9, 2.0}, {1, 1.9}, {19, 0.0}}) {
      Steps(steps);
      EXPECT_NEAR(platform.Position().y, y, 1e-4) << "lap " << lap;
    }
  }
}

TEST_F(MapPropsTest, AMoverCarriesWhatStandsOnIt) {
  Build(R"({"extends": "Maps/Kit/Mover", "with": {"out": [1, 1], "steps": 200, "pause": 0},
            "children": {"Ledge": {"extends": "Maps/Kit/Ledge"}}})");
  const Object& crate = DropCrate({0, 1});
  // 200 steps move the ledge 4 units along each axis, so a crate that rides along rises from y 1
  // to 5.
  Steps(200);
  EXPECT_NEAR(crate.Position().x, 4, 0.5);
  EXPECT_NEAR(crate.Position().y, 5, 0.1);
}

TEST_F(MapPropsTest, ACarComesRoundAgainEitherWay) {
  for (const float way : {1.0f, -1.0f}) {
    const Object& car = Build(fmt::format(
        R"({{"extends": "Maps/Kit/Car", "with": {{"speed": {}, "roadEnd": 15}}}})", way * 10));
    RunFor(1);
    EXPECT_NEAR(car.Position().x, way * 10, 0.01);
    // Another second would reach 20, past the road's end at 15, so the car is put back by the
    // whole 30 to -10.
    RunFor(1);
    EXPECT_NEAR(car.Position().x, way * -10, 0.01);
  }
}

TEST_F(MapPropsTest, SpinnersWaitThenTurnFourInTenTheOtherWay) {
  std::vector<const Object*> spinners(500);
  for (const Object*& spinner : spinners) spinner = &Build(R"({"GroundRotate": {}})");
  const auto turnedBy = [&](float degrees) {
    return std::ranges::count(spinners, degrees, &Object::Rotation);
  };
  Steps(150);
  EXPECT_EQ(turnedBy(0), 500);
  Steps(1);
  EXPECT_EQ(turnedBy(20) + turnedBy(-20), 500);
  // Four in ten of 500 is 200, and 30 is nearly three standard deviations of that count.
  EXPECT_NEAR(static_cast<double>(turnedBy(-20)), 200, 30);
}

TEST_F(MapPropsTest, AFluidScrollsOnFromItsOwnOffset) {
  const Object& fluid = Build(
      R"({"SpriteView": {"textureOffset": [0.25, 0.5]}, "FluidMovement": {"scrollSpeed": 0.5}})");
  RunFor(1);
  EXPECT_NEAR(fluid.Require<SpriteView>().textureOffset.x, 0.75, 1e-4);
  EXPECT_EQ(fluid.Require<SpriteView>().textureOffset.y, 0.5);
}

TEST_F(MapPropsTest, AParallaxLayerTrailsTheScenesCameraAndRepeats) {
  Object& camera = Build(R"({"Camera": {}})");
  const Object& layer = Build(R"({"position": [0, 3], "InfiniteParallax": {"parallaxEffect": 0.75},
                                  "SpriteView": {"sprite": "Maps/Props/water"}})");
  // The picture is 8 wide, so it is left a width behind every 32 units.
  for (const auto& [cameraX, x] : {std::pair{20.0f, 15.0f}, {36, 35}, {4, 11}, {-4, -3}}) {
    // At 20 the layer is at 0.75 * 20 = 15. At 36 it is at 27 plus one width, 35; at 4 it still
    // has that width, 3 + 8 = 11, and by -4 it has lost it.
    camera.SetPosition({cameraX, 9});
    Steps(2);
    EXPECT_EQ(layer.Position(), (Vec2{x, 3})) << cameraX;
  }
}

TEST_F(MapPropsTest, ABrickFlashesAtATouchAndStaysDark) {
  const Color& color = Build(R"({"extends": "Maps/Kit/Brick"})").Require<SpriteView>().color;
  Steps(5);
  EXPECT_GT(color.b, 0.9);
  DropCrate({0, 1.5f});
  Steps(1);
  EXPECT_EQ(color, (Color{0, 1, 0, 1}));
  Steps(10);
  EXPECT_NEAR(color.g, 0.5, 1e-4);
  // At the earlier pace green would be far below 0.1 by now, so this shows where the fade stops.
  Steps(50);
  EXPECT_NEAR(color.g, 0.1, 1e-4);
}

TEST_F(MapPropsTest, GroundIsSolidWhereItIsDrawn) {
  Object& ground =
      Build(R"({"extends": "Maps/Kit/Ground", "with": {"size": [12, 3]}, "position": [4, 2]})");
  const Rect drawn = ground.Find("Fill")->Require<SpriteView>().Bounds();
  // The position is the middle of the top edge: 12 wide around 4 spans -2 to 10, and 3 down from 2
  // reaches -1.
  EXPECT_LT((drawn.min - Vec2{-2, -1}).Length() + (drawn.max - Vec2{10, 2}).Length(), 1e-3);

  const Object& onIt = DropCrate({9, 4});
  const Object& besideIt = DropCrate({-3.2f, 4});
  RunFor(2);
  EXPECT_NEAR(onIt.Position().y, 3, 0.05);
  EXPECT_LT(besideIt.Position().y, -5);
}

}  // namespace
}  // namespace yard
