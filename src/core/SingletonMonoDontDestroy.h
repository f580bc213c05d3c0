#pragma once

#include "core/Singletons.h"
#include "engine/scene/World.h"

namespace yard {

/// The base of a manager that lives for the whole run. It is the active T of the scene, or else it
/// is made from the template "Managers/<class name>".
template <class T>
class SingletonMonoDontDestroy : public Component {
 public:
  /// None without a template, and for good once a T has been destroyed, so that code which runs
  /// during shutdown cannot bring a manager back. Not to be called from T's own `OnCreate`.
  static T* TryInstance() {
    World& world = World::Current();
    State& state = world.Use<State>();
    if (state.applicationIsQuitting) return nullptr;
    if (!state.instance) state.instance = world.FindActive<T>();
    if (!state.instance) {
      CreateManager(world, typeid(T), [&](Object& made) { state.instance = made.Require<T>(); });
    }
    return state.instance.Get();
  }

  /// As TryInstance, but throws when there is none.
  static T& Instance() {
    T* instance = TryInstance();
    if (!instance) ThrowNoManager(typeid(T));
    return *instance;
  }

  /// Called once by the start-up sequence.
  virtual void Init() {}

 protected:
  void OnDestroy() override { GetWorld().template Use<State>().applicationIsQuitting = true; }

 private:
  struct State {
    Handle<T> instance;
    bool applicationIsQuitting = false;
  };
};

}  // namespace yard
