#pragma once

#include "engine/animation/Ease.h"
#include "engine/ui/screens/ScreenTransition.h"

namespace yard {

/// Grows a screen out of its middle, or shrinks it away.
class ScaleCenterScreenTransition : public ScreenTransition {
 public:
  bool isOutAnimation = false;
  /// Real seconds.
  float duration = 0.5f;
  bool doFade = false;
  /// The share of `duration` that the fade takes, in scaled time.
  float fadeDurationPercent = 0.5f;
  Ease ease = Ease::Linear;
  /// Not read.
  float xYSplit = 0.25f;
  YARD_FIELDS(ScaleCenterScreenTransition, ScreenTransition, isOutAnimation, duration, doFade,
              fadeDurationPercent, ease, xYSplit)

  /// Leaves the target whole and opaque, after `callWhenFinished`.
  void Animate(Object& target, std::function<void()> callWhenFinished) override;
};

}  // namespace yard
