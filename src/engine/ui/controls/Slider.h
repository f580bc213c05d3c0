#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/UiRect.h"

namespace yard {

/// Shows a value from 0 to 1, from left to right. With a knob, the player can drag it.
class Slider : public Control {
 public:
  float value = 0;
  /// Stretches over `value` of its parent's width.
  Handle<UiRect> fill;
  /// Sits at `value` of its parent's width.
  Handle<UiRect> knob;
  YARD_FIELDS(Slider, Control, value, fill, knob)

  bool CatchesPointer() const override { return static_cast<bool>(knob); }

 private:
  void OnArrange() override;
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  bool FollowsDrag(Vec2 /*travel*/) const override { return CatchesPointer(); }
};

}  // namespace yard
