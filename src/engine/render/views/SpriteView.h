#pragma once

#include <string_view>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/views/Drawable.h"

namespace yard {

/// Shows a sprite with its pivot on the object.
class SpriteView : public Drawable {
 public:
  /// The name of the one texture that a view has.
  static constexpr std::string_view kMainTexture = "_MainTex";

  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
  /// In units; (0, 0) for the sprite's own. A tile repeats to fill it, a sliced sprite keeps its
  /// borders, and any other is stretched.
  Vec2 size;
  /// In widths and heights of the sprite. As it rises, the picture scrolls left and down.
  Vec2 textureOffset;
  YARD_FIELDS(SpriteView, Drawable, sprite, color, flipX, flipY, additive, size, textureOffset)

  /// Any name but kMainTexture has no offset, and setting it does nothing.
  Vec2 TextureOffset(std::string_view texture) const;
  void SetTextureOffset(std::string_view texture, Vec2 offset);

  /// As drawn, before the object's scale.
  Vec2 DrawnSize() const;
  /// The upright rectangle of the world that it covers.
  Rect Bounds() const;

  void Draw(Painter& painter) const override;

 private:
  /// What is covered, in SVG units.
  Rect Area() const;
  Affine SvgToObject() const;
};

}  // namespace yard
