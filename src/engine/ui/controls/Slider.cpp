/*
 * Places the fill and knob by the value, and sets the value from a dragged pointer.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Slider)

void Slider::OnArrange() {
  const float shown = value > 0 ? std::min(value, 1.0f) : 0;  // Also for 0 / 0.
  if (fill) {
    fill->anchor = {.min = {0, 0}, .max = {shown, 1}};
    fill->GetObject().SetActive(shown > 0);
  }
  if (knob) knob->anchor = {.min = {shown, 0.5f}, .max = {shown, 0.5f}};
}

void Slider::OnDrag(Vec2 point) {
  // In an area 200 wide, a point 50 from its left edge gives 0.25.
  if (knob) value = Clamp01((ToLocal(point).x - Area().min.x) / Area().Width());
}

}  // namespace yard
