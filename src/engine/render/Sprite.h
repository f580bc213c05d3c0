#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace yard {

class Resources;

/// Sprites are drawn in SVG units, and a hundred of those make one unit of the arena.
inline constexpr float kSvgUnitsPerArenaUnit = 100;

/// A baked picture, such as "Characters/Pip/head". It only says where its pixels are, so loading
/// one needs no graphics device.
struct Sprite {
  /// The edges of a sliced sprite, which keep their size. SVG units.
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const Border&) const = default;
  };

  /// The sprite at one resolution, on a page of its sheet's atlas.
  struct Level {
    float density = 1;  ///< Pixels for an SVG unit.
    std::string page;   ///< The page's file.
    uint64_t pageKey = 0;
    Rect uv;  ///< Where the corners of `bounds` are on the page, whose rows run downwards.
  };

  static constexpr std::string_view kFolder = "art";

  /// Throws when there is no such sprite.
  static Sprite Load(Resources& resources, std::string_view name);

  bool IsSliced() const { return border != Border{}; }
  /// The smallest level that is still sharp at this many pixels for an SVG unit.
  const Level& LevelFor(float density) const;

  std::string name;
  Rect bounds;  ///< About the pivot, in SVG units with y up.
  Border border;
  bool tile = false;          ///< Repeats without a seam.
  bool opaque = false;        ///< Hides everything behind its bounds.
  bool opaqueMiddle = false;  ///< Hides everything behind the part inside its border.
  std::vector<Level> levels;  ///< Sharpest first.
};

}  // namespace yard
