#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/World.h"

namespace yard {

/// All that there is to one tween.
struct TweenState {
  /// None once the tween is over.
  Handle<Object> target;
  float from = 0;
  float to = 1;
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  TimeBase base = TimeBase::Scaled;
  LoopMode loopMode = LoopMode::Restart;
  int passes = 1;
  std::function<void(float)> set;
  std::function<void()> onComplete;
  /// Negative during the delay.
  double elapsed = 0;

  bool IsPlaying() const { return static_cast<bool>(target); }
};

/// Moves a world's tweens on, in the order they were started.
class Tweens : public System {
 public:
  explicit Tweens(World& world) : time(world.Time()) {}

  Tween Start(TweenState tween);
  void Kill(const Object& target);

  void OnAnimate() override;

 private:
  const GameTime& time;
  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace yard
