#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace yard {

class BaseCharacterDirection;
class Template;

/// Something that a fighter's weapon puts into the world: a shot, a blast or a field.
struct Shot {
  Vec2 position;
  float rotation = 0;
  /// In world axes.
  Vec2 impulse;
  /// For its hit boxes; the template's own unless given.
  std::optional<float> damage;
  /// Spawns it as a child of this, at its template's local position.
  Object* parent = nullptr;
  /// Runs before it is switched on.
  FunctionRef<void(Object&)> setUp;
};

/// Spawns from the pool on the owner's side: whatever is on an attack layer moves to the owner's,
/// and every hit box gets the owner. None while the scene is being torn down.
Handle<Object> SpawnFor(BaseCharacterDirection& owner, const Template& source, const Shot& shot);

}  // namespace yard
