/*
 * Holds a world's tweens and moves each on once a frame. Start keeps the shared state and returns
 * a weak handle to it; an empty target marks a tween as over, whether it was killed, completed or
 * failed. Erasing is left to the end of OnAnimate, so callbacks can kill tweens while the loop
 * runs.
 */
#include "engine/animation/Tweens.h"

#include "engine/base/Log.h"

namespace yard {
namespace {

void Advance(TweenState& tween, float seconds) {
  tween.elapsed += seconds;
  if (tween.elapsed < 0) return;

  const bool isEndless = tween.passes == Tween::kForever;
  const double passes = tween.seconds > 0 ? tween.elapsed / tween.seconds : 0;
  // A tween without a duration ends on its first step after the delay, even an endless one.
  const bool isDone = tween.seconds <= 0 || (!isEndless && passes >= tween.passes);
  // At 2.5 passes this gives pass 2 and t 0.5. The last step is pinned to the end of the final
  // pass, however far the frame overran it.
  const int64_t pass = isDone ? tween.passes - 1 : static_cast<int64_t>(passes);
  const float t = isDone ? 1 : static_cast<float>(passes - static_cast<double>(pass));
  // Odd passes run backwards, so a Yoyo of two passes ends at t 0, exactly on `from`.
  const bool isReturning = tween.loopMode == LoopMode::Yoyo && pass % 2 == 1;
  tween.set(std::lerp(tween.from, tween.to, ApplyEase(tween.ease, isReturning ? 1 - t : t)));

  // `set` may have killed the tween, and then onComplete must not run.
  if (!isDone || !tween.IsPlaying()) return;
  tween.target = nullptr;
  if (tween.onComplete) tween.onComplete();
}

}  // namespace

Tween Tweens::Start(TweenState tween) {
  return Tween(tweens.emplace_back(std::make_shared<TweenState>(std::move(tween))));
}

void Tweens::Kill(const Object& target) {
  for (const auto& tween : tweens) {
    if (tween->target == &target) tween->target = nullptr;
  }
}

void Tweens::OnAnimate() {
  // By index, as a callback may start tweens. Those wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // The reference outlasts growth of the vector, as each state has its own allocation.
    TweenState& tween = *tweens[i];
    if (!tween.IsPlaying()) continue;
    try {
      Advance(tween, time.FrameTime(tween.base));
    } catch (const std::exception& error) {
      tween.target = nullptr;
      LogError("A tween failed: {}", error.what());
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace yard
