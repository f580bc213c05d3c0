/*
 * Multiplies the brush's tint alpha by the group's alpha, clamped.
 */
#include "engine/ui/UiGroup.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"

namespace yard {

YARD_COMPONENT(UiGroup)

void UiGroup::Restyle(Brush& brush) const { brush.paint.tint.a *= Clamp01(alpha); }

}  // namespace yard
