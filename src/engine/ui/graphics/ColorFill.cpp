/*
 * Draws its area as a vertical gradient with both ends multiplied by the brush's tint; without
 * bottomColor both ends are alike.
 */
#include "engine/ui/graphics/ColorFill.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"

namespace yard {

YARD_COMPONENT(ColorFill)

void ColorFill::Draw(const Brush& brush) const {
  const Color tint = brush.paint.tint;
  brush.painter.DrawGradient(brush.at, Area(),
                             Gradient::Vertical(bottomColor.value_or(color) * tint, color * tint));
}

}  // namespace yard
