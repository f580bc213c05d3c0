/*
 * Holds the table of component types by name and resolves the object paths written in reference
 * fields.
 */
#include "engine/content/ComponentType.h"

namespace yard {
namespace {

// A function-local static is built on the first call, so types that register during static
// initialisation find the map ready, whichever source file runs first.
std::map<std::string_view, const ComponentType*>& Types() {
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

// The table keeps the view and the pointer, so the name's characters and the type itself must
// outlive it.
void ComponentType::Register(std::string_view name) const { Types()[name] = this; }

const ComponentType& ComponentType::Find(std::string_view name) {
  const auto found = Types().find(name);
  if (found == Types().end()) throw ContentError("unknown component");
  return *found->second;
}

Object& ResolveReference(const std::string& path, const ReadContext& context,
                         FunctionRef<bool(const Object&)> fits) {
  bool exists = false;
  for (Object* scope = context.object; scope; scope = scope->Parent()) {
    Object* found = scope->Find(path);
    if (found && fits(*found)) return *found;
    // Remembers a match that failed `fits`, so the final error can tell a missing component from a
    // missing object.
    exists = exists || found;
    if (scope == context.root || path.starts_with('.')) break;
  }
  if (exists) throw ContentError("\"{}\" lacks the component that this field refers to", path);
  throw ContentError("no object \"{}\"", path);
}

}  // namespace yard
