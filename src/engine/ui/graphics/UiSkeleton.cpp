/*
 * Draws the figure and measures its bounds with the same zoom, applied before the object's own
 * transform, so both scale alike.
 */
#include "engine/ui/graphics/UiSkeleton.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"

namespace yard {

YARD_COMPONENT(UiSkeleton)

void UiSkeleton::Draw(const Brush& brush) const {
  DrawFigure(brush.painter, brush.at * Affine::Scaling({zoom, zoom}), brush.Tinted(color));
}

Rect UiSkeleton::DrawnBounds(FunctionRef<bool(std::string_view slot)> counts) const {
  return FigureBounds(GetObject().Matrix() * Affine::Scaling({zoom, zoom}), counts);
}

}  // namespace yard
