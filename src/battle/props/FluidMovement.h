#pragma once

#include "engine/render/views/SpriteView.h"

namespace yard {

/// Makes its object's picture flow sideways.
class FluidMovement final : public Component {
 public:
  void CheckContent() const override;

 private:
  void OnCreate() override;
  void OnStart() override { offset = mat->TextureOffset(SpriteView::kMainTexture); }
  void OnFrame() override;

  /// Widths of the picture a second, leftwards.
  float scrollSpeed = 0;
  YARD_FIELDS(FluidMovement, Component, scrollSpeed)

  Handle<SpriteView> mat;
  Vec2 offset;
};

}  // namespace yard
