/*
 * Advances its particles late in the frame by real frame time, and draws them with the brush's
 * transform and tinted colour.
 */
#include "engine/ui/graphics/UiParticles.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"

namespace yard {

YARD_COMPONENT(UiParticles)

void UiParticles::Draw(const Brush& brush) const {
  particles.Draw(brush.painter, *this, brush.at, 1, brush.Tinted(color).tint);
}

void UiParticles::OnLateFrame() {
  particles.Advance(*this, GetObject().Matrix(), Time().realFrameTime, emitting);
}

}  // namespace yard
