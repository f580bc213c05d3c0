#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// Switches its object off a number of physics steps after it was switched on.
class DeactiveInTime final : public Component {
 public:
  int time = 0;
  int timeToDeactive = 0;
  YARD_FIELDS(DeactiveInTime, Component, timeToDeactive)

 private:
  void OnEnable() override { time = 0; }
  void OnStep() override;
};

/// Returns its object to the pool a number of physics steps after it was spawned.
class DestroyInTime final : public Component {
 public:
  /// Steps so far. Raising it shortens the wait.
  int time = 0;
  int timeToDestroy = 0;
  YARD_FIELDS(DestroyInTime, Component, timeToDestroy)

 private:
  void OnEnable() override { time = 0; }
  void OnStep() override;
};

}  // namespace yard
