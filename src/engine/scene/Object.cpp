/*
 * Changes the object tree and works out which objects are active. SetActive, Destroy and SetParent
 * each change one input and then call UpdateActive, which settles the flags of the whole subtree
 * before it tells the components. Destroy only queues the object in the world's doomed list.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <boost/core/demangle.hpp>
#include <stdexcept>

#include "engine/scene/World.h"

namespace yard {

Object::Object(World& world, std::string name) : name(std::move(name)), world(world) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
  isSwitchedOn = active;
  UpdateActive();
}

void Object::Destroy() {
  // A repeated call stops here, so an object is queued only once.
  if (std::exchange(isDoomed, true)) return;
  world.doomed.push_back(this);
  UpdateActive();
}

void Object::UpdateActive() {
  const bool wasActive = isActive;
  UpdateActiveFlags();
  if (isActive != wasActive) {
    ForEachComponentNow([](Component& component) { component.UpdateRunning(); });
  }
}

void Object::UpdateActiveFlags() {
  const bool active = isSwitchedOn && !isDormant && !isDoomed && (!parent || parent->isActive);
  // Children depend on this object only through isActive, so an unchanged flag ends the walk.
  if (active == isActive) return;
  isActive = active;
  SkipInterpolation();
  if (!isActive) {
    for (const auto& component : components) component->StopRoutines();
  }
  for (Object* child : children) child->UpdateActiveFlags();
}

void Object::ForEachComponentNow(FunctionRef<void(Component&)> visit) {
  // Nested calls stack their lists in the one vector, so this allocates nothing once warm.
  std::vector<Component*>& stack = world.componentStack;
  // This call's list starts where the outer one ends. If an outer visit has 5 entries, a nested
  // one begins at 5 and shrinks the vector back to 5.
  const size_t first = stack.size();
  ForEachInTree([&](Object& object) {
    for (const auto& component : object.components) stack.push_back(component.get());
  });
  // Indexing afresh each time matters, as a nested call may reallocate the vector.
  for (size_t i = first, end = stack.size(); i < end; ++i) visit(*stack[i]);
  stack.resize(first);
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : world.roots; }

void Object::SetParent(Object* newParent) {
  if (newParent == parent) return;
  // A cycle would make the recursion in Root, Path and IsWithin endless.
  if (newParent && newParent->IsWithin(*this)) {
    throw std::logic_error(fmt::format("{} cannot be its own ancestor", Path()));
  }
  // Siblings depends on parent, so the old list must be left before parent changes and the new one
  // joined after.
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  SkipInterpolation();
  MarkPlacementStale();
  UpdateActive();
}

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts places after the removal. With 4 siblings, 3 remain here, so an index of 9 is
  // clamped to 3 and the object goes last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);

  // "Arm/Hand" finds the child Arm, which then looks for Hand. The first child of that name is
  // followed, and a later namesake is not tried if the rest of the path fails there.
  Object* next = step == "." ? this : step == ".." ? parent : nullptr;
  for (size_t i = 0; !next && i < children.size(); ++i) {
    if (children[i]->name == step) next = children[i];
  }
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::ForEachInTree(FunctionRef<void(Object&)> visit) {
  visit(*this);
  for (Object* child : children) child->ForEachInTree(visit);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  // The reference is to the component itself and not to the vector's element, so it holds even if
  // Create attaches more components.
  Component& attached = *components.emplace_back(std::move(component));
  attached.object = this;
  // The counter is shared by the whole world, which gives HookList its order across objects.
  attached.sequence = world.nextSequence++;
  if (!isDormant) {
    attached.Create();
    attached.UpdateRunning();
  }
  return attached;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), boost::core::demangle(type.name())));
}

}  // namespace yard
