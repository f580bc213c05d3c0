#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/graphics/Graphic.h"

namespace yard {

/// A sprite over its object's rectangle, sliced if the sprite has a border. Without one, nothing.
class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  /// As large as fits without being stretched.
  bool keepAspect = false;
  bool tiled = false;
  /// Scales a sliced sprite's borders, or the tiles.
  float detailScale = 1;
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
  bool grey = false;
  FillMode fillMode = FillMode::FromLeft;
  float fillAmount = 1;
  YARD_FIELDS(Image, Graphic, sprite, keepAspect, tiled, detailScale, flipX, flipY, additive, grey,
              fillMode, fillAmount)

  Vec2 ContentSize(Vec2 given) const override;
  void Draw(const Brush& brush) const override;
};

}  // namespace yard
