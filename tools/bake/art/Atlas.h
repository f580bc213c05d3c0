#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Picture.h"

namespace yard {

/// Pictures packed onto pages. Each is ringed with a copy of its outermost pixels, so that
/// filtering never reads a neighbour and tiles meet without a seam.
struct Atlas {
  /// The longest side of a picture: with its ring, that of a texture which every device takes.
  static constexpr float kLongestSide = 4094;

  struct Place {
    size_t page = 0;
    Rect uv;  ///< Of the picture's lower left and upper right corners.
  };

  explicit Atlas(std::span<const Picture> pictures);

  std::vector<Picture> pages;
  std::vector<Place> places;  ///< In the order of the pictures.
};

}  // namespace yard
