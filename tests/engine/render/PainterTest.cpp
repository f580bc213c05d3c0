/*
 * Draws sprites and rectangles into an offscreen picture and compares the pixels that come out.
 * Most tests reduce the picture to a sketch, one letter for the colour of each cell, and compare
 * that with a string; others read single pixels or the bytes that textures take. The painter keeps
 * its textures from frame to frame, which matters where a test draws several frames and compares
 * their sizes. The last test needs no painter and arranges plain pictures in a grid.
 */
#include "engine/render/Sprite.h"
#include "support/OffscreenPainter.h"
#include "support/WorldTest.h"

namespace yard {
namespace {

constexpr Rect kFrame{{0, 0}, {80, 80}};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class PainterTest : public WorldTest {
 protected:
  // Rows of the sketch run from the top down, parted by slashes, and a dot is a cell where nothing
  // was drawn. The painter's own y points up.
  std::string Drawn(int cells, FunctionRef<void(Painter&)> draw) {
    return Sketch(screen.Frame(draw), cells, cells);
  }

  OffscreenPainter screen{80, 80};
  // Red and green above blue and white: with four different corners, every turn or mirroring gives
  // another sketch.
  const Sprite& quarters = resources.Load<Sprite>("Swatches/quarters");
  const Sprite& white = resources.Load<Sprite>("Swatches/white");
};

TEST_F(PainterTest, DrawsSpritesUprightTurnedAndMirrored) {
  // A positive angle turns counterclockwise, so 90 brings green to the top left. Centred on the
  // corner at (80, 80), only the sprite's lower left quarter, the blue one, is in the frame. A
  // position that is not a number draws nothing.
  const std::pair<Affine, const char*> cases[] = {{Affine::From({40, 40}), "RG/BW"},
                                                  {Affine::From({40, 40}, 90), "GW/RB"},
                                                  {Affine::From({40, 40}, 0, {-1, 1}), "GR/WB"},
                                                  {Affine::From({80, 80}), ".B/.."},
                                                  {Affine::From({NAN, 40}), "../.."}};
  for (const auto& each : cases) {
    EXPECT_EQ(Drawn(2, [&](Painter& p) { p.DrawSprite(quarters, each.first); }), each.second);
  }
}

TEST_F(PainterTest, BlendsTintsAddsAndGreys) {
  // Over blue, half-transparent green gives half of each. Adding takes the sprite's red times 0.5
  // and leaves the blue below it whole. Grey turns pure red into its brightness, 0.3.
  const std::pair<Paint, Color> cases[] = {{{.tint = {0, 1, 0, 0.5f}}, {0, 0.5f, 0.5f}},
                                           {{.tint = {0.5f, 1, 1}, .additive = true}, {0.5f, 0, 1}},
                                           {{.grey = true}, {0.3f, 0.3f, 0.3f}}};
  for (const auto& each : cases) {
    const Sprite& sprite = each.first.additive || each.first.grey ? quarters : white;
    const Picture picture = screen.Frame([&](Painter& p) {
      p.DrawRect({}, kFrame, kBlue);
      p.DrawStretched(sprite, {}, kFrame, each.first);
    });
    // This pixel lies in the top left quarter, which is red in the sprite of four colours.
    EXPECT_THAT(picture.At(20, 20), LooksLike(each.second));
  }
}

TEST_F(PainterTest, EdgesHaveNoDarkFringeAndNoTraceOfAtlasNeighbours) {
  const Picture picture = screen.Frame([&](Painter& p) {
    p.DrawStretched(white, {}, kFrame);
    p.DrawSprite(resources.Load<Sprite>("Swatches/disc"), Affine::From({40, 40}, 20, {0.7f, 0.7f}));
    p.DrawTiled(white, {}, kFrame, {7.3f, 7.3f}, {0.4f, 0.2f}, {kWhite.WithAlpha(0.5f)});
  });
  // White over white has to stay white, at half-covered edges too. The mask ignores the lowest two
  // bits of each channel, so 252 to 255 pass as rounding.
  for (const uint32_t pixel : picture.Pixels()) ASSERT_EQ(pixel & 0xfcfcfc, 0xfcfcfcu);
}

TEST_F(PainterTest, SlicedBordersKeepTheirSizeUntilThereIsNoRoom) {
  const Sprite& frame = resources.Load<Sprite>("Swatches/frame");
  EXPECT_EQ(Drawn(8, [&](Painter& p) { p.DrawStretched(frame, {}, kFrame); }),
            "RRRRRRRR/RRRRRRRR/RBBBBBBR/RBBBBBBR/RBBBBBBR/RBBBBBBR/RBBBBBBR/RRRRRRRR");
  // The side borders are 10 wide each and need 20, but the area has 8. They must shrink into it:
  // two cells of 4 pixels are red and nothing spills over.
  const Picture narrow = screen.Frame([&](Painter& p) {
    p.DrawStretched(frame, {}, {{}, {8, 80}});
  });
  EXPECT_EQ(Sketch(narrow, 20, 1), "RR..................");
}

TEST_F(PainterTest, FillsShowPartOfTheSpriteWithoutSqueezingIt) {
  // The turning fills start at the top. Clockwise, 0.7 is 252 degrees, which leaves out the upper
  // left quarter; 0.3 the other way is 108 degrees, which barely enters the lower left one.
  // Amounts above 1 fill the whole.
  const std::tuple<FillMode, float, const char*> cases[] = {
      {FillMode::FromLeft, 0.5f, "R./B."},   {FillMode::FromRight, 0.5f, ".G/.W"},
      {FillMode::FromBottom, 0.5f, "../BW"}, {FillMode::FromTop, 0.5f, "RG/.."},
      {FillMode::Clockwise, 0.7f, ".G/BW"},  {FillMode::CounterClockwise, 0.3f, "R./.."},
      {FillMode::Clockwise, 2.0f, "RG/BW"},  {FillMode::FromLeft, 0.0f, "../.."}};
  for (const auto& each : cases) {
    const auto draw = [&](Painter& p) {
      p.DrawFilled(quarters, {}, kFrame, get<0>(each), get<1>(each));
    };
    EXPECT_EQ(Drawn(2, draw), get<2>(each));
  }
}

TEST_F(PainterTest, TilesScrollAndStopAtTheirArea) {
  // The area starts 10000 tiles left of the frame, so an error in the tile size or in rounding
  // would add up to a visible shift.
  const Rect area{{-4e5f, 20}, {60, 80}};
  EXPECT_EQ(Drawn(4,
                  [&](Painter& p) {
                    p.DrawTiled(quarters, {}, area, {40, 40});
                  }),
            "RGR./BWB./RGR./....");
  EXPECT_EQ(Drawn(4,
                  [&](Painter& p) {
                    // The scroll counts in tiles: 7 whole ones change nothing, and the half swaps
                    // the columns.
                    p.DrawTiled(quarters, {}, area, {40, 40}, {7.5f, 0});
                  }),
            "GRG./WBW./GRG./....");
}

TEST_F(PainterTest, ClipsNestInTheViewsCoordinates) {
  const auto draw = [&](Painter& p) {
    const Rect all{{-2, -2}, {2, 2}};
    p.SetView(all);
    p.PushClip({{-2, -1}, {1, 2}});
    p.DrawRect({}, all, kRed);
    p.PushClip({{0, -2}, {2, 1}});
    p.DrawRect({}, all, kBlue);
    // This shares no area with the clips around it, so the white below must not show at all. Once
    // all three are popped, white appears in the corner that the first clip had shut out.
    p.PushClip({{-2, -2}, {-1, 2}});
    p.DrawRect({}, all, kWhite);
    for (int i = 0; i < 3; ++i) p.PopClip();
    p.DrawRect({}, {{1, -2}, {2, -1}}, kWhite);
  };
  EXPECT_EQ(Drawn(4, draw), "RRR./RRB./RRB./...W");
}

TEST_F(PainterTest, LoadsOnlyTheResolutionInSightAndLetsItGo) {
  // Draws one frame and tells what textures remain after it. Each result depends on the calls
  // before, so their order matters.
  const auto bytesAfter = [&](Vec2 position, float scale) {
    screen.Frame([&](Painter& p) {
      p.DrawSprite(white, Affine::From(position, 0, {scale, scale}));
    });
    return screen->TextureBytes();
  };
  EXPECT_EQ(bytesAfter({500, 0}, 1), 0u);
  const size_t small = bytesAfter({}, 0.25f);
  EXPECT_GT(small, 0u);
  const size_t sharp = bytesAfter({}, 2);
  EXPECT_GT(sharp, small * 10);

  // That is over the budget of so small a frame, but only what has left the screen may go.
  const size_t both = bytesAfter({}, 1);
  EXPECT_GT(both, sharp);
  // The frame before still held the sharp texture beside its own; by this one the sharp one is
  // gone.
  EXPECT_LT(bytesAfter({}, 0.5f), both);
}

TEST(PictureTest, GridScalesPicturesIntoRows) {
  // All are twice as wide as high, so they scale to equal cells. Three pictures in two columns
  // leave the last cell empty.
  const Picture pictures[] = {{200, 100, kRed}, {100, 50, kBlue}, {400, 200, kWhite}};
  EXPECT_EQ(Sketch(Picture::Grid(pictures, 2, 50), 2, 2), "RB/W.");
}

}  // namespace
}  // namespace yard
