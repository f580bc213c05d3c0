/*
 * A plain colour value with arithmetic on its four channels.
 */
#pragma once

#include <optional>
#include <string_view>

namespace yard {

/// Channels run from 0 to 1. Alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  // Replaces the alpha and does not multiply by the old one.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  // None of these operators clamps, and all of them include alpha: white plus white has 2 in each
  // channel, and white times 0.5 is half transparent.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace yard
