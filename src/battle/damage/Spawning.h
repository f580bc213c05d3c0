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
/// Leaves `effect`, if there is one, where a projectile is, on the side of its hit box's owner.
void BurstFrom(const Object& projectile, const Template* effect);

/// Whether something spawned as a child of `carrier` is still there. A handle alone cannot tell, as
/// the pool may have lent the object to someone else since.
bool IsCarried(const Handle<Object>& spawned, const Object& carrier);
/// Returns it to the pool if it is still there.
void DespawnCarried(const Handle<Object>& spawned, const Object& carrier);

}  // namespace yard
