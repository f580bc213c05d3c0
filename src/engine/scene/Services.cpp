/*
 * Destroys owned values from newest to oldest and gives each type its slot number.
 */
#include "engine/scene/Services.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace yard {

void Services::Clear() {
  while (!owned.empty()) {
    Owned last = std::move(owned.back());
    // The entry leaves the list before its value is destroyed, so the list never holds a
    // half-destroyed value.
    owned.pop_back();
    last.value.reset();
    slots[last.slot] = nullptr;
  }
}

void Services::ThrowMissing(const std::type_info& type) {
  throw std::logic_error("the world was given no " + boost::core::demangle(type.name()));
}

size_t Services::NextSlot() {
  // One counter serves all instances, so a type has the same slot in each.
  static size_t count = 0;
  return count++;
}

void Services::Set(size_t slot, void* value) {
  if (slot >= slots.size()) slots.resize(slot + 1);
  slots[slot] = value;
}

}  // namespace yard
