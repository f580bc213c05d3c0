#pragma once

#include "engine/animation/Tween.h"

namespace yard {

class UiGroup;
class Slider;
class UiRect;

// Each belongs to the component's object.

Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds);
Tween TweenAlpha(UiGroup& group, float to, float seconds);
Tween TweenSlider(Slider& slider, float to, float seconds);

}  // namespace yard
