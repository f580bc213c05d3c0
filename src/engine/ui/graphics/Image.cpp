/*
 * Measures a sprite for layout and draws it tiled, partly filled or stretched, in that order of
 * precedence.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Brush.h"
#include "engine/ui/layout/Anchor.h"

namespace yard {

YARD_COMPONENT(Image)

Vec2 Image::ContentSize(Vec2 given) const {
  if (!sprite) return {};
  const Vec2 natural = sprite->bounds.Size();
  if (sprite->IsSliced() || tiled) return natural * detailScale;
  // A plain sprite keeps its shape: one of 100 by 50 given a width of 200 asks for 200 by 100.
  // Height counts only when no width is given.
  if (given.x > 0) return natural * (given.x / natural.x);
  return given.y > 0 ? natural * (given.y / natural.y) : natural;
}

void Image::Draw(const Brush& brush) const {
  if (!sprite || fillAmount <= 0 || Area().IsEmpty()) return;
  const Vec2 natural = sprite->bounds.Size();
  const Rect box =
      Rect::FromCenter({}, keepAspect ? FitInside(natural, Area().Size()) : Area().Size());
  // The box is centred on the origin, so a negative scale flips it in place.
  const Affine at =
      brush.at * Affine::From(Area().Center(), 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  Paint paint = brush.Tinted(color);
  paint.additive = additive;
  paint.grey = paint.grey || grey;

  if (tiled) {
    brush.painter.DrawTiled(*sprite, at, box, natural * detailScale, {}, paint);
  } else if (fillAmount < 1) {
    brush.painter.DrawFilled(*sprite, at, box, fillMode, fillAmount, paint, detailScale);
  } else {
    brush.painter.DrawStretched(*sprite, at, box, paint, detailScale);
  }
}

}  // namespace yard
