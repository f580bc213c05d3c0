/*
 * Does the part of the singleton bases that needs only a manager's type information: naming it,
 * building it from its template, and reporting that it is missing.
 */
#include "core/Singletons.h"

#include <boost/core/demangle.hpp>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

namespace yard {

std::string ClassName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  const size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

void CreateManager(World& world, const std::type_info& type, FunctionRef<void(Object&)> adopt) {
  const std::string name = ClassName(type);
  const auto* source = world.GetResources().TryLoad<Template>("Managers/" + name);
  // `adopt` is then never called, so the caller's handle stays empty.
  if (!source) return;
  world.Instantiate(*source, nullptr, [&](Object& made) {
    made.name = "(singleton) " + name;
    made.KeepAcrossScenes();
    // Storing the handle this early lets an enabled hook that asks for the manager find this one
    // instead of building another.
    adopt(made);
  });
}

void ThrowNoManager(const std::type_info& type) {
  throw std::logic_error("there is no " + ClassName(type));
}

}  // namespace yard
