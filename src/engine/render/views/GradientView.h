#pragma once

#include "engine/base/Color.h"
#include "engine/render/views/Drawable.h"

namespace yard {

/// Fills the screen, wherever the camera is: the sky.
class GradientView : public Drawable {
 public:
  Color startColor;  ///< At the top.
  Color endColor;    ///< At the bottom.
  YARD_FIELDS(GradientView, Drawable, startColor, endColor)

  void Draw(Painter& painter) const override;
};

}  // namespace yard
