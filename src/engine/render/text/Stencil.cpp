#include "engine/render/text/Stencil.h"

#include <array>

#include "engine/base/Math.h"
#include "engine/render/Shades.h"

namespace yard {
namespace {

/// Spare pixels around the field, so that no step leaves it.
constexpr int kMargin = 3;
constexpr float kFar = 1e6f;

struct Step {
  int x;
  int y;
};

/// To the rows already swept. With steps in this many directions, a dot grows into a circle that
/// is true to about one part in a hundred.
constexpr std::array<Step, 11> kSteps{
    {{0, 1}, {1, 1}, {-1, 1}, {2, 1}, {-2, 1}, {1, 2}, {-1, 2}, {3, 1}, {-3, 1}, {1, 3}, {-1, 3}}};

/// `cover` 256ths of the way from one pixel to the other, two channels at a time.
uint32_t Mix(uint32_t from, uint32_t to, uint32_t cover) {
  constexpr uint32_t kEveryOther = 0x00ff00ff;
  const auto pair = [&](int shift) {
    const uint32_t sum =
        (from >> shift & kEveryOther) * (256 - cover) + (to >> shift & kEveryOther) * cover;
    return (sum >> 8 & kEveryOther) << shift;
  };
  return pair(0) | pair(8);
}

}  // namespace

Stencil::Stencil(const Picture& shape)
    : width(shape.Width()), height(shape.Height()), distances(Index(0, height + kMargin), kFar) {
  // The edge runs through a partly covered pixel, and its coverage says where.
  const uint32_t* pixel = shape.Pixels().data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (const uint32_t cover = *pixel++ >> 24) {
        distances[Index(x, y)] = 1 - static_cast<float>(cover) / 255;
      }
    }
  }
  Sweep(1);
  Sweep(-1);
}

size_t Stencil::Index(int x, int y) const {
  return static_cast<size_t>(y + kMargin) * (width + 2 * kMargin) + x + kMargin;
}

void Stencil::Sweep(int way) {
  for (int y = way > 0 ? 0 : height - 1; y >= 0 && y < height; y += way) {
    float* row = &distances[Index(0, y)];
    for (const Step step : kSteps) {
      const float* earlier = &distances[Index(step.x, y - step.y * way)];
      const float length = std::sqrt(static_cast<float>(step.x * step.x + step.y * step.y));
      for (int x = 0; x < width; ++x) row[x] = std::min(row[x], earlier[x] + length);
    }
    for (int x = way > 0 ? 0 : width - 1; x >= 0 && x < width; x += way) {
      row[x] = std::min(row[x], row[x - way] + 1);
    }
  }
}

void Stencil::Paint(Picture& picture, float growth, int drop, Color color) const {
  const uint32_t paint = Packed(color.WithAlpha(1));
  for (int y = drop; y < height; ++y) {
    const float* distance = &distances[Index(0, y - drop)];
    uint32_t* pixel = &picture.Pixels()[static_cast<size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      const float cover = std::min(1 + growth - distance[x], 1.0f) * color.a;
      if (cover > 0) pixel[x] = Mix(pixel[x], paint, static_cast<uint32_t>(cover * 256));
    }
  }
}

}  // namespace yard
