#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/scene/Object.h"

namespace yard {

struct TweenState;

/// How a tween goes round again: from the start, or back the way it came.
enum class LoopMode { Restart, Yoyo };

/// A running change of a value, which need not be kept:
///
///     TweenScale(button, 1, 0.5f).After(2).Eased(Ease::OutBack).InRealTime().Then([this] { ... });
///
/// It runs while its target is switched off too, and dies with it. Unless told otherwise it eases
/// with OutQuad, in scaled time. Of two that set one value, the later shows.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  Tween Eased(Ease ease) const;
  Tween After(float delay) const;
  Tween InRealTime() const;
  /// There and back again is two `passes`.
  Tween Looped(LoopMode mode, int passes = kForever) const;
  /// Called after the last value is set, and never for a tween that is killed.
  Tween Then(std::function<void()> onComplete) const;

  bool IsPlaying() const;
  /// Leaves the value where it is.
  void Kill() const;

 private:
  Tween Changed(FunctionRef<void(TweenState&)> change) const;

  std::weak_ptr<TweenState> state;
};

/// Calls `set` each frame with a value on its way between the two.
Tween TweenValue(Object& target, float from, float to, float seconds,
                 std::function<void(float)> set);

/// Starts from what `get` gives once the delay is over.
template <class T, class Getter, class Setter>
Tween TweenTo(Object& target, T to, float seconds, Getter get, Setter set) {
  return TweenValue(target, 0, 1, seconds, [=, from = T{}, hasBegun = false](float share) mutable {
    if (!std::exchange(hasBegun, true)) from = get();
    set(share == 1 ? to : Lerp(from, to, share));
  });
}

Tween TweenScale(Object& target, Vec2 to, float seconds);
Tween TweenScale(Object& target, float to, float seconds);
Tween TweenPosition(Object& target, Vec2 to, float seconds);
Tween TweenLocalPosition(Object& target, Vec2 to, float seconds);

/// Stops every tween of this object without completing it.
void KillTweens(Object& target);

}  // namespace yard
