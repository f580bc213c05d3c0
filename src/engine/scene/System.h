#pragma once

namespace yard {

/// A part of the engine that takes its turn in every frame. World::Use makes it when first needed.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// First in the frame.
  virtual void OnInput() {}
  /// In each physics step, after the components' step hooks.
  virtual void OnStep() {}
  /// After the frame hooks, routines and timers, before the late hooks.
  virtual void OnAnimate() {}
  /// Now and then while the application is paused and no frames run.
  virtual void OnIdle() {}
};

}  // namespace yard
