#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/FunctionRef.h"

// The work of the two singleton bases that does not depend on the manager's class.

namespace yard {

class Object;
class World;

/// Without its namespaces.
std::string ClassName(const std::type_info& type);

/// Builds the manager's template, if it has one. `adopt` runs before the enabled hooks.
void CreateManager(World& world, const std::type_info& type, FunctionRef<void(Object&)> adopt);

[[noreturn]] void ThrowNoManager(const std::type_info& type);

}  // namespace yard
