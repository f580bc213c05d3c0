#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// Marks an object that portals move on its own, and that freezing shots leave alone.
class Teleportable final : public Component {
  YARD_FIELDS(Teleportable, Component)
};

}  // namespace yard
