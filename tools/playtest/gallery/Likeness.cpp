/*
 * Decides whether a picture matches its reference despite small drawing differences. Shrink
 * averages squares of pixels, Compare measures the worst pixel and the worst region of two shrunk
 * pictures, and Difference judges those numbers against the noise limits. SideBySide uses the same
 * per-pixel measure to show where the two part.
 */
#include "playtest/gallery/Likeness.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace yard {
namespace {

/// The side of a region, in shrunk pixels.
constexpr int kRegion = 8;
/// Past what the same game drawn on another processor moves a pixel, or a region. Drawn for
/// processors with no more than SSE2, a shrunk pixel moved by 2 and a region by 1.6 at most.
constexpr int kPixelNoise = 16;
constexpr double kRegionNoise = 4;
/// In the picture of a difference: how much a level of it shows, and how dim the reference is.
constexpr int kDifferenceGain = 8;
constexpr int kDimming = 3;
/// So that the side by side can be read.
constexpr int kShownLarger = 4;

// From the highest byte down: alpha, red, green, blue. Arrays of channels follow this order, so
// index 0 is alpha.
constexpr std::array<int, 4> kShifts{24, 16, 8, 0};

int Channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xff); }

uint32_t Pixel(const std::array<int, 4>& channels) {
  uint32_t pixel = 0;
  for (size_t i = 0; i < kShifts.size(); ++i) {
    pixel |= static_cast<uint32_t>(std::clamp(channels[i], 0, 255)) << kShifts[i];
  }
  return pixel;
}

int Moved(uint32_t a, uint32_t b) {
  int most = 0;
  for (const int shift : kShifts) {
    most = std::max(most, std::abs(Channel(a, shift) - Channel(b, shift)));
  }
  return most;
}

}  // namespace

Picture Shrink(const Picture& picture) {
  // Rounds up, so that edge pixels are not lost: a width of 1284 gives 161 columns, the last of
  // them averaged over only 4 source columns.
  Picture small((picture.Width() + kShrink - 1) / kShrink,
                (picture.Height() + kShrink - 1) / kShrink);
  const auto from = picture.Pixels();
  const auto to = small.Pixels();
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      std::array<int, 4> sums{};
      int count = 0;
      for (int v = y * kShrink; v < std::min((y + 1) * kShrink, picture.Height()); ++v) {
        for (int u = x * kShrink; u < std::min((x + 1) * kShrink, picture.Width()); ++u) {
          const uint32_t pixel = from[static_cast<size_t>(v) * picture.Width() + u];
          for (size_t i = 0; i < kShifts.size(); ++i) sums[i] += Channel(pixel, kShifts[i]);
          ++count;
        }
      }
      // Rounds to the nearest level in whole numbers: a sum of 100 over 64 pixels is 1.56, and
      // (200 + 64) / 128 gives 2.
      for (int& sum : sums) sum = (2 * sum + count) / (2 * count);
      to[static_cast<size_t>(y) * small.Width() + x] = Pixel(sums);
    }
  }
  return small;
}

bool Difference::IsNoise() const {
  // Both limits are needed. One pixel moved by 20 in a still region averages only 0.31 but fails
  // the first, while a whole region moved by 5 passes the first and fails the second.
  return !sizesDiffer && pixel <= kPixelNoise && region <= kRegionNoise;
}

std::string Difference::Describe() const {
  if (sizesDiffer) return "its size differs from its reference's";
  return fmt::format(
      "a pixel moved by up to {} levels (noise is at most {}), at ({}, {}) of the full-size "
      "picture, and a region of {} pixels by {:.2f} on average (at most {})",
      pixel, kPixelNoise, x * kShrink, y * kShrink, kRegion * kShrink, region, kRegionNoise);
}

Difference Compare(const Picture& taken, const Picture& reference) {
  Difference difference;
  if (taken.Width() != reference.Width() || taken.Height() != reference.Height()) {
    difference.sizesDiffer = true;
    return difference;
  }
  const int width = taken.Width();
  const int height = taken.Height();
  const auto moved = [&](int x, int y) {
    const size_t at = static_cast<size_t>(y) * width + x;
    return Moved(taken.Pixels()[at], reference.Pixels()[at]);
  };
  for (int top = 0; top < height; top += kRegion) {
    for (int left = 0; left < width; left += kRegion) {
      int sum = 0;
      int count = 0;
      for (int y = top; y < std::min(top + kRegion, height); ++y) {
        for (int x = left; x < std::min(left + kRegion, width); ++x) {
          const int pixel = moved(x, y);
          // Carries the region found so far over into the new value. Being strict, it keeps the
          // first of equally bad pixels in the order of the scan.
          if (pixel > difference.pixel) difference = {pixel, difference.region, x, y};
          sum += pixel;
          ++count;
        }
      }
      // Divides by the pixels really visited, so a region cut off by the edge is not made to look
      // calmer.
      difference.region = std::max(difference.region, static_cast<double>(sum) / count);
    }
  }
  return difference;
}

Picture SideBySide(const Picture& taken, const Picture& reference) {
  // Stays a plain copy of the reference when the sizes differ, since the pixels cannot be paired
  // then.
  Picture marks = reference;
  if (!Compare(taken, reference).sizesDiffer) {
    for (size_t i = 0; i < marks.Pixels().size(); ++i) {
      const uint32_t was = reference.Pixels()[i];
      const int moved = Moved(taken.Pixels()[i], was);
      std::array<int, 4> shade{255};
      if (moved > kPixelNoise) {
        shade = {255, 255, 0, 0};
      } else {
        for (size_t c = 1; c < kShifts.size(); ++c) {
          // At most 255 / 3 + 16 * 8 = 213, so a difference within the noise stays short of full
          // brightness.
          shade[c] = Channel(was, kShifts[c]) / kDimming + moved * kDifferenceGain;
        }
      }
      marks.Pixels()[i] = Pixel(shade);
    }
  }
  const Picture three[] = {taken, reference, marks};
  return Picture::Grid(three, 3, taken.Width() * kShownLarger);
}

}  // namespace yard
