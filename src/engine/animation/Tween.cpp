/*
 * Builds tweens and adjusts them through handles that do not own them. TweenValue fills a
 * TweenState and hands it to the world's Tweens, which holds it and runs it; the scale and
 * position helpers reach it through TweenTo. The chained setters write into that same state, so
 * they take effect on a tween that is already running.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Tweens.h"

namespace yard {

Tween Tween::Changed(FunctionRef<void(TweenState&)> change) const {
  // Once Tweens has dropped the state the lock fails, so calls on a finished or default-made Tween
  // do nothing.
  if (const auto tween = state.lock()) change(*tween);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return Changed([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::After(float delay) const {
  // The delay is time still to run up to 0: After(2) sets -2. This overwrites the elapsed time, so
  // on a running tween it starts the count again.
  return Changed([&](TweenState& tween) { tween.elapsed = -delay; });
}

Tween Tween::InRealTime() const {
  return Changed([](TweenState& tween) { tween.base = TimeBase::Real; });
}

Tween Tween::Looped(LoopMode mode, int passes) const {
  return Changed([&](TweenState& tween) {
    tween.loopMode = mode;
    tween.passes = passes;
  });
}

Tween Tween::Then(std::function<void()> onComplete) const {
  return Changed([&](TweenState& tween) { tween.onComplete = std::move(onComplete); });
}

bool Tween::IsPlaying() const {
  const auto tween = state.lock();
  return tween && tween->IsPlaying();
}

void Tween::Kill() const {
  // Without a target the tween counts as over, and Tweens erases it at the end of its next
  // OnAnimate.
  Changed([](TweenState& tween) { tween.target = nullptr; });
}

Tween TweenValue(Object& target, float from, float to, float seconds,
                 std::function<void(float)> set) {
  TweenState tween;
  tween.target = target;
  tween.from = from;
  tween.to = to;
  tween.seconds = seconds;
  tween.set = std::move(set);
  return target.GetWorld().Use<Tweens>().Start(std::move(tween));
}

Tween TweenScale(Object& target, Vec2 to, float seconds) {
  // The lambdas may hold the target by reference because Tweens skips a tween whose target handle
  // has become empty.
  return TweenTo(
      target, to, seconds, [&target] { return target.LocalScale(); },
      [&target](Vec2 scale) { target.SetLocalScale(scale); });
}

Tween TweenScale(Object& target, float to, float seconds) {
  return TweenScale(target, {to, to}, seconds);
}

Tween TweenPosition(Object& target, Vec2 to, float seconds) {
  return TweenTo(
      target, to, seconds, [&target] { return target.Position(); },
      [&target](Vec2 position) { target.SetPosition(position); });
}

Tween TweenLocalPosition(Object& target, Vec2 to, float seconds) {
  return TweenTo(
      target, to, seconds, [&target] { return target.LocalPosition(); },
      [&target](Vec2 position) { target.SetLocalPosition(position); });
}

void KillTweens(Object& target) {
  if (auto* tweens = target.GetWorld().Find<Tweens>()) tweens->Kill(target);
}

}  // namespace yard
