#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace yard {

/// How a screen comes or goes.
class ScreenTransition : public Component {
 public:
  YARD_FIELDS(ScreenTransition, Component)

  /// Takes over from any transition still running on `target`, which then need not finish. It
  /// should run in real time, since windows stop the game's.
  virtual void Animate(Object& target, std::function<void()> callWhenFinished) = 0;
};

}  // namespace yard
