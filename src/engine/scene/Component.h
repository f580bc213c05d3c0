#pragma once

#include <exception>
#include <functional>

#include "engine/base/Describe.h"
#include "engine/base/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Timer.h"

/// Inside a component's class: names its base and the fields that templates may set.
#define YARD_FIELDS(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (__VA_ARGS__), (), ())

namespace yard {

class Object;
class Random;
class World;
struct Contact;

/// One behaviour of an object. An error thrown by a hook is logged and the frame goes on.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& GetObject() const { return *object; }
  World& GetWorld() const;
  GameTime& Time() const;
  /// The stream that decides play. What is only for show draws from a stream of its own.
  Random& GetRandom() const;

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object.
  bool IsRunning() const { return isRunning; }
  /// Counts up as components are made: the order in which their hooks run.
  uint64_t Sequence() const { return sequence; }

  /// Runs the routine up to its first wait. It is dropped when the object is switched off.
  void StartRoutine(Routine routine);
  void StopRoutines();
  /// Calls after `first` and then every `period` scaled seconds, also while switched off.
  Timer Repeat(float first, float period, std::function<void()> call);
  /// Calls every `period` real seconds, also while switched off.
  Timer Interval(float period, std::function<void()> call);

  /// Calls `action`, logging what it throws as this component's error.
  template <class Action>
  void Guard(const Action& action) const {
    try {
      action();
    } catch (const std::exception& error) {
      Report(error);
    }
  }

  /// Called by `bake` on an instance that never runs: throws if the template's values are wrong.
  virtual void CheckContent() const {}

 protected:
  Component() = default;

  /// Once, when the whole template has been built, whether the object is active or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// The first frame: once, before the first step or frame hook.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Contacts come after the step, to the components of the collider's object and of its body's.
  virtual void OnContact(const Contact& /*contact*/) {}
  virtual void OnContactEnd(const Contact& /*contact*/) {}
  virtual void OnTrigger(const Contact& /*contact*/) {}
  virtual void OnTriggerEnd(const Contact& /*contact*/) {}

  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class ContactQueue;
  friend class HookList;
  friend class Object;
  friend class World;

  enum Hook : uint8_t { kStepHook = 1, kFrameHook = 2, kLateHook = 4 };

  // A component that does not override one of these is called once and never again. They are
  // private so that an override cannot unsubscribe by calling its base.
  virtual void OnStep() { wantedHooks &= ~kStepHook; }
  virtual void OnFrame() { wantedHooks &= ~kFrameHook; }
  virtual void OnLateFrame() { wantedHooks &= ~kLateHook; }

  void Create();
  /// Calls OnEnable or OnDisable if the component should now be running and is not, or the reverse.
  void UpdateRunning();
  void Report(const std::exception& error) const;

  Object* object = nullptr;
  uint64_t sequence = 0;
  uint8_t wantedHooks = kStepHook | kFrameHook | kLateHook;
  uint8_t listedHooks = 0;
  bool isEnabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isStarted = false;
  bool hasRoutines = false;

  BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};

}  // namespace yard
