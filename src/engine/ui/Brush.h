#pragma once

#include "engine/render/Painter.h"

namespace yard {

/// What an object of the interface is drawn with, handed down from its ancestors.
struct Brush {
  Painter& painter;
  Affine at;  ///< From the object's space into the view.
  Paint paint;

  Paint Tinted(Color color) const {
    Paint tinted = paint;
    tinted.tint = paint.tint * color;
    return tinted;
  }
};

}  // namespace yard
