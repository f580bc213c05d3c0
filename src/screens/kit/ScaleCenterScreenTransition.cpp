/*
 * Scales a screen between 0 and 1, with an optional fade, then reports the end and restores full
 * scale and opacity.
 */
#include "screens/kit/ScaleCenterScreenTransition.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"

namespace yard {

YARD_COMPONENT(ScaleCenterScreenTransition)

void ScaleCenterScreenTransition::Animate(Object& target, std::function<void()> callWhenFinished) {
  const float goal = isOutAnimation ? 0 : 1;
  // Stops a transition still running on the target, which would compete for the same scale.
  KillTweens(target);

  Tween fade;
  if (doFade) {
    UiGroup& group = target.Get<UiGroup>() ? target.Require<UiGroup>() : target.Add<UiGroup>();
    fade = TweenAlpha(group, goal, duration * fadeDurationPercent);
  }

  // Opening starts from nothing, while closing shrinks from the present scale.
  if (!isOutAnimation) target.SetLocalScale(0);
  TweenScale(target, goal, duration)
      .Eased(ease)
      .InRealTime()
      .Then([&target, fade, finish = std::move(callWhenFinished)] {
        // In a paused game the fade is still waiting, and would later hide the next showing.
        fade.Kill();
        if (finish) finish();
        // Restored after the callback, so that a closing screen is still shrunk away while the
        // callback runs.
        target.SetLocalScale(1);
        if (auto* group = target.Get<UiGroup>()) group->alpha = 1;
      });
}

}  // namespace yard
