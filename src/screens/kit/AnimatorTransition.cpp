/*
 * Plays an animator state as a screen transition and reports the end after the state's length.
 */
#include "engine/animation/Tween.h"
#include "engine/animator/Animator.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/screens/ScreenTransition.h"

namespace yard {

/// A screen's transition that is one state of an animator.
class AnimatorTransition : public ScreenTransition {
 public:
  void Animate(Object& /*target*/, std::function<void()> callWhenFinished) override {
    animator->Play(state);
    // A repeated call drops the earlier timer.
    KillTweens(GetObject());
    // The tween changes nothing and serves as a timer in real time, which a paused game does not
    // hold up.
    TweenValue(GetObject(), 0, 1, animator->states.at(state).Length(), [](float) {})
        .InRealTime()
        .Then(std::move(callWhenFinished));
  }

  void CheckContent() const override {
    if (!animator || !animator->states.contains(state)) {
      throw ContentError("no state \"{}\"", state);
    }
  }

 private:
  Handle<Animator> animator;
  std::string state;
  YARD_FIELDS(AnimatorTransition, ScreenTransition, animator, state)
};

YARD_COMPONENT(AnimatorTransition)

}  // namespace yard
