#pragma once

#include "core/Singletons.h"
#include "engine/scene/World.h"

namespace yard {

/// The base of a manager that lives as long as its scene object. A second T destroys its object.
template <class T>
class SingletonMono : public Component {
 public:
  /// Makes a T on a new object when there is none.
  static T& Instance() {
    if (T* existing = TryInstance()) return *existing;
    return World::Current().CreateObject(ClassName(typeid(T))).template Add<T>();
  }

  /// Never makes one.
  static T* TryInstance() {
    World& world = World::Current();
    Handle<T>& instance = world.Use<State>().instance;
    if (!instance) instance = world.FindActive<T>();
    return instance.Get();
  }

  static bool IsNull() { return !World::Current().Use<State>().instance; }

 protected:
  /// The created hook of the one T that stays.
  virtual void OnCreateInstance() {}

 private:
  struct State {
    Handle<T> instance;
  };

  void OnCreate() final {
    Handle<T>& instance = GetWorld().template Use<State>().instance;
    if (instance && instance.Get() != this) return GetObject().Destroy();
    instance = static_cast<T*>(this);
    OnCreateInstance();
  }
};

}  // namespace yard
