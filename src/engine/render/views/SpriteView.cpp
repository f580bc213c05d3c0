/*
 * Places a sprite in the world and picks one of three painter calls: tiled, plain or stretched.
 * Area gives the covered rectangle in SVG units to the size, the bounds and the drawing alike,
 * while SvgToObject adds the flips and the change of units.
 */
#include "engine/render/views/SpriteView.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Painter.h"

namespace yard {

YARD_COMPONENT(SpriteView)

Vec2 SpriteView::TextureOffset(std::string_view texture) const {
  return texture == kMainTexture ? textureOffset : Vec2{};
}

void SpriteView::SetTextureOffset(std::string_view texture, Vec2 offset) {
  if (texture == kMainTexture) textureOffset = offset;
}

Vec2 SpriteView::DrawnSize() const { return Area().Size() / kSvgUnitsPerArenaUnit; }

Rect SpriteView::Bounds() const { return (GetObject().Matrix() * SvgToObject()).Around(Area()); }

Rect SpriteView::Area() const {
  if (!sprite) return {};
  const Rect& own = sprite->bounds;
  if (size == Vec2{}) return own;
  // The scaling is about the SVG origin, not the middle: bounds from -50 to 150 stretched by 2
  // become -100 to 300.
  const Vec2 stretch = Vec2{size.x / own.Width(), size.y / own.Height()} * kSvgUnitsPerArenaUnit;
  return Affine::Scaling(stretch).Around(own);
}

Affine SpriteView::SvgToObject() const {
  return Affine::Scaling(Vec2{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f} / kSvgUnitsPerArenaUnit);
}

void SpriteView::Draw(Painter& painter) const {
  if (!sprite) return;
  const Affine at = GetObject().DrawMatrix() * SvgToObject();
  const Paint paint{color, additive};
  if (sprite->tile || textureOffset != Vec2{}) {
    // A tile repeats at its own size, but any other scrolled sprite repeats at its drawn size.
    const Vec2 tileSize = sprite->tile ? sprite->bounds.Size() : Area().Size();
    painter.DrawTiled(*sprite, at, Area(), tileSize, textureOffset, paint);
  } else if (size == Vec2{}) {
    painter.DrawSprite(*sprite, at, paint);
  } else {
    painter.DrawStretched(*sprite, at, Area(), paint);
  }
}

}  // namespace yard
