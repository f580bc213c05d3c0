/*
 * Draws small worlds into an 80 by 80 pixel picture and compares a sketch of four by four cells
 * with the expected colours. Sketch rows run from top to bottom, split by slashes, and a dot is a
 * cell with nothing drawn in it. A changed field shows in the next drawing, while destruction,
 * trails and particles need steps in between.
 */
#include "engine/render/DrawScene.h"
#include "engine/render/views/ParticleEmitter.h"
#include "engine/render/views/SpriteView.h"
#include "support/OffscreenPainter.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

/// The camera shows four units each way, so a cell of a sketch is one unit.
class ViewsTest : public WorldTest {
 protected:
  ViewsTest() { Build(R"({"Camera": {"height": 4}})"); }

  Picture Frame() {
    return screen.Frame([&](Painter& painter) { DrawScene(world, painter); });
  }
  std::string Seen() { return Sketch(Frame(), 4, 4); }

  OffscreenPainter screen{80, 80};
};

// Scaled by four, a swatch covers the view, so a single cell tells which was drawn last. Old goes
// off and on again yet stays below New: switching on does not renew its age.
TEST_F(ViewsTest, DrawsByOrderThenByAgeAndOnlyWhatRuns) {
  Object& root = Build(R"({"scale": 4, "children": {
    "Front": {"SpriteView": {"sprite": "Swatches/white", "color": "#0000ff", "order": 1}},
    "Old": {"SpriteView": {"sprite": "Swatches/white", "color": "#ff0000"}},
    "New": {"SpriteView": {"sprite": "Swatches/white", "color": "#00ff00"}}}})");
  EXPECT_EQ(Seen()[0], 'B');
  root.Find("Front")->SetActive(false);
  root.Find("Old")->SetActive(false);
  root.Find("Old")->SetActive(true);
  EXPECT_EQ(Seen()[0], 'G');
  root.Find("Old")->Require<SpriteView>().order = 2;
  EXPECT_EQ(Seen()[0], 'R');
  root.Destroy();
  Steps(1);
  EXPECT_EQ(Seen()[0], '.');
}

TEST_F(ViewsTest, SpritesFlipAboutTheirPivotAndUnderMirroredParents) {
  Object& root = Build(R"({"children": {"Flag": {"SpriteView": {"sprite": "Swatches/flag"}}}})");
  auto& view = *root.GetInChildren<SpriteView>();
  EXPECT_EQ(Seen(), "..../..RR/..../....");
  root.SetLocalScale({-1, 1});
  view.flipY = true;
  // The flag first filled x 0 to 2 and y 0 to 1, with its pivot at the lower left. The parent's
  // mirroring and flipY turn it about that point, and flipX below cancels the mirroring.
  EXPECT_EQ(Seen(), "..../..../RR../....");
  EXPECT_NEAR(Distance(view.Bounds().min, {-2, -1}), 0, 1e-5);
  view.flipX = true;
  view.size = {1, 2};
  EXPECT_EQ(Seen(), "..../..../..R./..R.");
}

TEST_F(ViewsTest, TilesRepeatOverTheSizeAndScroll) {
  auto& view =
      Build(R"({"scale": 2, "SpriteView": {"sprite": "Swatches/quarters", "size": [2, 1]}})")
          .Require<SpriteView>();
  EXPECT_EQ(Seen(), "..../RGRG/BWBW/....");
  view.SetTextureOffset("_MainTex", {0.5f, 0});
  // An offset under another name must not reset the scroll of half a tile, which is one cell here.
  view.SetTextureOffset("_Other", {});
  EXPECT_EQ(Seen(), "..../GRGR/WBWB/....");
}

TEST_F(ViewsTest, SkyAndLinesBlendFromStartToEnd) {
  Build(R"({"position": [90, 90], "GradientView": {"startColor": "#0000ff", "endColor": "#000000"},
            "LineView": {"points": [[-2, 0], [1.5, 0], [2, 0]], "width": 1,
                         "startColor": "#ff0000", "endColor": "#00ff00"}})");
  const Picture picture = Frame();
  EXPECT_THAT(picture.At(0, 0), LooksLike({0, 0, 1}));
  EXPECT_THAT(picture.At(79, 60), LooksLike({0, 0, 0.25f}));
  // Column 20 is x = -1, a quarter of the line's length. Blending by point index would give
  // another mix, as the middle point is off centre.
  EXPECT_THAT(picture.At(20, 47), LooksLike({0.75f, 0.25f, 0}));
}

TEST_F(ViewsTest, TrailsFollowFadeAndSkipTeleports) {
  Object& object = Build(R"({"position": [-2, 0.5],
    "TrailView": {"seconds": 1, "width": 0.8, "endWidth": 0.8, "endColor": "#ffffff"}})");
  const auto moveTo = [&](Vec2 position) {
    Steps(1);
    object.SetPosition(position);
    Steps(1);
  };
  moveTo({1, 0.5f});
  EXPECT_EQ(Seen(), "..../WWW./..../....");
  RunFor(1.1);
  EXPECT_EQ(Seen(), "..../..../..../....");
  // The move of 3 units left a streak; this one of 31 must not.
  moveTo({-30, 0.5f});
  EXPECT_EQ(Seen(), "..../..../..../....");
}

TEST_F(ViewsTest, ParticlesBurstThenFlowAndRestartWithoutTouchingPlay) {
  Random untouched = world.GetRandom();
  Object& object =
      Build(R"({"ParticleEmitter": {"burst": 5, "rate": 20, "duration": 0.52, "lifetime": 1}})");
  const auto& emitter = object.Require<ParticleEmitter>();
  RunFor(0.9);
  // Five at once and 0.52 * 20 = 10.4, so ten whole ones, after; none is a second old yet.
  EXPECT_EQ(emitter.Count(), 15u);
  RunFor(0.7);
  EXPECT_EQ(emitter.Count(), 0u);
  object.SetActive(false);
  object.SetActive(true);
  Steps(1);
  EXPECT_EQ(emitter.Count(), 5u);
  // The copy was taken before the emitter existed, so equal values show that particles draw
  // nothing from the world's generator.
  EXPECT_EQ(world.GetRandom().Next(), untouched.Next());
}

TEST_F(ViewsTest, ParticlesLeaveInTheEmittersDirectionAndStayInTheirSpace) {
  for (const bool worldSpace : {true, false}) {
    Object& object = Build(R"({"rotation": -90, "ParticleEmitter": {"sprite": "Swatches/white",
      "burst": 1, "speed": 2, "spread": 0, "lifetime": 5, "endColor": "#ffffff"}})");
    auto& emitter = object.Require<ParticleEmitter>();
    emitter.worldSpace = worldSpace;
    emitter.startColor = {0, 1, 0};
    object.SetPosition({-1.5f, 1.5f});
    RunFor(1);
    object.SetPosition({-1.5f, -1.5f});
    // Up turned by -90 degrees is right, so the particle travels from x -1.5 to 0.5. Only in local
    // space does it follow the emitter down.
    EXPECT_EQ(Seen(), worldSpace ? "..G./..../..../...." : "..../..../..../..G.");
    object.Destroy();
  }
}

}  // namespace
}  // namespace yard
