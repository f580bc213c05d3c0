/*
 * Finds active objects by walking the scene tree from its roots and matching names from the end of
 * the path backwards. The walk does not go below an inactive object, so its children are not found
 * either.
 */
#include "playtest/harness/Session.h"

namespace yard {
namespace {

/// Whether the last of `names` is the object's, and the others are among its ancestors', in order.
bool Matches(const Object& object, std::string_view names) {
  // For "Pause/Resume" and an object Pause/Panel/Resume, Resume matches and is cut off, Panel is
  // passed over, and Pause is the only name left, so it matches.
  for (const Object* next = &object; next; next = next->Parent()) {
    const size_t slash = names.rfind('/');
    const bool isOnlyName = slash == std::string_view::npos;
    if (next->name == (isOnlyName ? names : names.substr(slash + 1))) {
      if (isOnlyName) return true;
      names = names.substr(0, slash);
    } else if (next == &object) {
      return false;
    }
  }
  return false;
}

void Collect(const std::vector<Object*>& objects, std::string_view names,
             std::vector<Object*>& found) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    if (Matches(*object, names)) found.push_back(object);
    Collect(object->Children(), names, found);
  }
}

}  // namespace

Object* Session::Find(std::string_view name) const {
  // Collects every match instead of stopping at the first, so that an ambiguous name is noticed.
  std::vector<Object*> found;
  Collect(GetWorld().Roots(), name, found);
  if (found.size() > 1) {
    throw PlaytestFailure("{} could be {} or {}", name, found[0]->Path(), found[1]->Path());
  }
  return found.empty() ? nullptr : found.front();
}

Object& Session::Get(std::string_view name) const {
  Object* object = Find(name);
  if (!object) throw PlaytestFailure("{} is hidden or does not exist", name);
  return *object;
}

}  // namespace yard
