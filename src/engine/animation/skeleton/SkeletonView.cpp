/*
 * Draws the figure through the object's draw matrix, with SVG units first scaled down to arena
 * units, in the view's color.
 */
#include "engine/animation/skeleton/SkeletonView.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace yard {

YARD_COMPONENT(SkeletonView)

void SkeletonView::Draw(Painter& painter) const {
  const Affine svgToObject = Affine::Scaling(Vec2{1, 1} / kSvgUnitsPerArenaUnit);
  DrawFigure(painter, GetObject().DrawMatrix() * svgToObject, {color});
}

}  // namespace yard
