/*
 * Fills the painter's visible rectangle, already in world units and so drawn untransformed, with a
 * vertical gradient.
 */
#include "engine/render/views/GradientView.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Painter.h"

namespace yard {

YARD_COMPONENT(GradientView)

void GradientView::Draw(Painter& painter) const {
  painter.DrawGradient({}, painter.Visible(), Gradient::Vertical(endColor, startColor));
}

}  // namespace yard
