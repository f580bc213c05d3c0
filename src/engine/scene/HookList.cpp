/*
 * Keeps the components of one hook in a vector, with a bit in each component's listedHooks to mark
 * membership and keep out duplicates. Add only appends; Run sorts when an append broke the
 * sequence order, makes the calls and then sweeps out leavers.
 */
#include "engine/scene/HookList.h"

#include <algorithm>

namespace yard {

void HookList::Add(Component& component) {
  if (!(component.wantedHooks & hook) || (component.listedHooks & hook)) return;
  component.listedHooks |= hook;
  isSorted = isSorted && (components.empty() || components.back()->sequence < component.sequence);
  components.push_back(&component);
}

void HookList::Run() {
  if (!std::exchange(isSorted, true)) {
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->sequence < b->sequence; });
  }
  bool hasLeavers = false;
  // The count is fixed and entries are reached by index, because a hook may call Add and make the
  // vector reallocate.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.isRunning) component.Guard([&] { (component.*call)(); });
    hasLeavers = hasLeavers || !component.isRunning || !(component.wantedHooks & hook);
  }
  if (hasLeavers) Sweep();
}

void HookList::Sweep() {
  std::erase_if(components, [this](Component* component) {
    if (component->isRunning && (component->wantedHooks & hook)) return false;
    component->listedHooks &= ~hook;
    return true;
  });
}

}  // namespace yard
