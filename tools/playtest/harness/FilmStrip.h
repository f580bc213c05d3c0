#pragma once

#include <algorithm>

#include "engine/render/Picture.h"

namespace yard {

/// The pictures, made small, in rows. There must be at least one.
inline Picture FilmStrip(std::span<const Picture> pictures) {
  constexpr int kColumns = 4;
  constexpr int kCellWidth = 480;
  return Picture::Grid(pictures, std::min(static_cast<int>(pictures.size()), kColumns), kCellWidth);
}

}  // namespace yard
