#pragma once

#include "engine/ui/graphics/Image.h"

namespace yard {

/// Lays a draining overlay over a button for a number of frames.
class ButtonCooldown : public Component {
 public:
  Handle<Image> overlay;
  YARD_FIELDS(ButtonCooldown, Component, overlay)

  /// Ignored while it is cooling down.
  void Click(float frames);
  bool IsCooldown() const { return isCooldown; }

 private:
  void OnFrame() override;

  float countdown = 0;
  float timeCooldown = 0;
  bool isCooldown = false;
};

}  // namespace yard
