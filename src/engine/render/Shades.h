#pragma once

#include <cstdint>

#include "engine/base/Color.h"

// Colour arithmetic shared by the painter and by pictures.

namespace yard {

constexpr Color Premultiplied(Color color) { return (color * color.a).WithAlpha(color.a); }

/// As the eye sees it (the weights of ITU-R BT.601).
constexpr float Brightness(Color color) {
  return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

/// Clamped and rounded.
constexpr uint8_t ToByte(float channel) {
  if (channel >= 1) return 255;
  return channel > 0 ? static_cast<uint8_t>((static_cast<int>(channel * 510) + 1) / 2) : 0;
}

/// As a pixel of a picture.
constexpr uint32_t Packed(Color color) {
  const auto byte = [](float channel) -> uint32_t { return ToByte(channel); };
  const Color shade = Premultiplied(color);
  return byte(shade.a) << 24 | byte(shade.r) << 16 | byte(shade.g) << 8 | byte(shade.b);
}

}  // namespace yard
