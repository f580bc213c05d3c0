#include "engine/ui/UiTweens.h"

#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/Slider.h"

namespace yard {
namespace {

/// The field lives as long as its owner's object, and the tween no longer.
template <class T>
Tween TweenField(const Component& owner, T& field, T to, float seconds) {
  return TweenTo(
      owner.GetObject(), to, seconds, [&field] { return field; },
      [&field](T value) { field = value; });
}

}  // namespace

Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds) {
  return TweenField(rect, rect.position, to, seconds);
}

Tween TweenAlpha(UiGroup& group, float to, float seconds) {
  return TweenField(group, group.alpha, to, seconds);
}

Tween TweenSlider(Slider& slider, float to, float seconds) {
  return TweenField(slider, slider.value, to, seconds);
}

}  // namespace yard
