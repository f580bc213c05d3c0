#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace yard {

/// The components that receive one of the repeated hooks, in the order they were made.
class HookList {
 public:
  HookList(Component::Hook hook, void (Component::*call)()) : hook(hook), call(call) {}

  void Add(Component& component);
  /// A component added during the walk waits for the next one.
  void Run();
  /// Forgets the components that have stopped running or do not want the hook.
  void Sweep();

 private:
  Component::Hook hook;
  void (Component::*call)();
  std::vector<Component*> components;
  bool isSorted = true;
};

}  // namespace yard
