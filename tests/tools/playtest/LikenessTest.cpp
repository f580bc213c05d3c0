/*
 * Pins down where picture comparison draws the line between noise and a real change. Each test
 * alters a copy of the same synthetic scene, shrinks both and compares them. Small noise
 * everywhere must pass, while a strong change in a small square or a faint one over a large region
 * must fail.
 */
#include <gtest/gtest.h>

#include <random>

#include "playtest/gallery/Likeness.h"

namespace yard {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

/// A picture of stripes and steps, as unlike its neighbourhood as a screen's edges are.
Picture Scene() {
  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Levels run from 20 to 219. At the top left corner the level is 20, which gives red 20,
      // green 235 and blue 10.
      const auto level = static_cast<uint32_t>((x * 7 + y * 3) % 200 + 20);
      picture.Pixels()[y * kWidth + x] = 0xff000000 | level << 16 | (255 - level) << 8 | level / 2;
    }
  }
  return picture;
}

/// Adds `by` to each colour channel of the square, within 0 to 255.
void Brighten(Picture& picture, int left, int top, int side, int by) {
  for (int y = top; y < std::min(top + side, kHeight); ++y) {
    for (int x = left; x < std::min(left + side, kWidth); ++x) {
      uint32_t& pixel = picture.Pixels()[y * kWidth + x];
      uint32_t moved = pixel & 0xff000000;
      for (const int shift : {16, 8, 0}) {
        // The limit can swallow part of a change: green 235 raised by 64 stops at 255, a move of
        // only 20.
        const int channel = std::clamp(static_cast<int>(pixel >> shift & 0xff) + by, 0, 255);
        moved |= static_cast<uint32_t>(channel) << shift;
      }
      pixel = moved;
    }
  }
}

TEST(LikenessTest, NoiseOfAFewLevelsOnEveryPixelPasses) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> noise(-2, 2);
  for (int run = 0; run < 20; ++run) {
    Picture noisy = Scene();
    for (int y = 0; y < kHeight; ++y) {
      // A square of side 1 is a single pixel, so its three channels move together by the same -2
      // to 2.
      for (int x = 0; x < kWidth; ++x) Brighten(noisy, x, y, 1, noise(random));
    }
    EXPECT_TRUE(Compare(Shrink(noisy), Shrink(Scene())).IsNoise()) << run;
  }
}

// A square twice as wide as a shrunk pixel always covers one whole, wherever it lies.
TEST(LikenessTest, ASmallSquareMovedByAQuarterOfTheRangeFailsWhereverItLies) {
  std::mt19937 random(11);
  // The upper bounds keep the whole square inside the picture, so Brighten never cuts it short.
  std::uniform_int_distribution<int> left(0, kWidth - 2 * kShrink);
  std::uniform_int_distribution<int> top(0, kHeight - 2 * kShrink);
  for (int run = 0; run < 200; ++run) {
    Picture changed = Scene();
    const int x = left(random);
    const int y = top(random);
    Brighten(changed, x, y, 2 * kShrink, run % 2 == 0 ? 64 : -64);
    const Difference difference = Compare(Shrink(changed), Shrink(Scene()));
    EXPECT_FALSE(difference.IsNoise()) << x << ", " << y;
    // The difference is placed in shrunk pixels, so it is scaled back up and may be off by the
    // width of the square.
    EXPECT_LE(std::abs(difference.x * kShrink - x), 2 * kShrink);
    EXPECT_LE(std::abs(difference.y * kShrink - y), 2 * kShrink);
  }
}

TEST(LikenessTest, AFaintChangeOverARegionFailsThoughNoPixelIsPastTheNoise) {
  Picture changed = Scene();
  Brighten(changed, 64, 64, 8 * kShrink, 6);
  const Difference difference = Compare(Shrink(changed), Shrink(Scene()));
  EXPECT_FALSE(difference.IsNoise());
  // Clearing the region's share leaves the verdict to the single worst pixel. That this passes
  // proves it was the region that made the comparison fail.
  Difference pixelAlone = difference;
  pixelAlone.region = 0;
  EXPECT_TRUE(pixelAlone.IsNoise()) << difference.pixel;
}

TEST(LikenessTest, APictureOfAnotherSizeFailsAndIsStillShownBesideItsReference) {
  const Picture reference = Shrink(Scene());
  // Exactly one shrunk pixel wider than the reference, the least by which the widths can differ.
  const Picture wider = Shrink(Picture(kWidth + kShrink, kHeight));
  EXPECT_FALSE(Compare(wider, reference).IsNoise());
  EXPECT_GT(SideBySide(wider, reference).Width(), 3 * wider.Width());
}

}  // namespace
}  // namespace yard
