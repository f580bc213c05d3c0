/*
 * Draws the sprite at the brush's placement in the graphic's tinted color, or nothing while no
 * sprite is set.
 */
#include "services/ads/Cutout.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Brush.h"

namespace yard {

YARD_COMPONENT(Cutout)

void Cutout::Draw(const Brush& brush) const {
  if (sprite) brush.painter.DrawSprite(*sprite, brush.at, brush.Tinted(color));
}

}  // namespace yard
