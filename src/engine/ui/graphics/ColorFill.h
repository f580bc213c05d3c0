#pragma once

#include <optional>

#include "engine/ui/graphics/Graphic.h"

namespace yard {

/// Fills its object's rectangle with its colour.
class ColorFill : public Graphic {
 public:
  /// If set, the colour changes to this from the top to the bottom.
  std::optional<Color> bottomColor;
  YARD_FIELDS(ColorFill, Graphic, bottomColor)

  void Draw(const Brush& brush) const override;
};

}  // namespace yard
