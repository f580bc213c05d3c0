/*
 * Fades its object and everything under it; nested groups multiply, so 0.5 inside 0.5 gives 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"

namespace yard {

YARD_COMPONENT(CanvasGroup)

void CanvasGroup::Restyle(Brush& brush) const { brush.paint.tint.a *= Clamp01(alpha); }

}  // namespace yard
