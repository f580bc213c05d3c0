/*
 * Scrolls a picture by moving its texture offset each frame, in proportion to frame time, so the
 * pace doesn't depend on the frame rate.
 */
#include "battle/props/FluidMovement.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(FluidMovement)

void FluidMovement::CheckContent() const { GetObject().Require<SpriteView>(); }

void FluidMovement::OnCreate() { mat = GetObject().Require<SpriteView>(); }

void FluidMovement::OnFrame() {
  offset.x += scrollSpeed * Time().frameTime;
  mat->SetTextureOffset(SpriteView::kMainTexture, offset);
}

}  // namespace yard
