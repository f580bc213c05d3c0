/*
 * Declares a marker component that has no behaviour of its own.
 */
#include "battle/props/Teleportable.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Teleportable)

}  // namespace yard
