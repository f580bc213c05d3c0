#pragma once

#include <unordered_map>

#include "engine/scene/World.h"

namespace yard {

/// Reuses the instances of templates. A spawned object comes in its template's pose and at rest,
/// with its components' fields as they were left. Idle objects go with the scene.
class ObjectPool {
 public:
  using SetUp = FunctionRef<void(Object&)>;

  explicit ObjectPool(World& world) : world(world) {}

  /// `setUp` runs before the enabled hooks. Nothing spawns while a scene is being torn down.
  Handle<Object> Spawn(const Template& source, Vec2 position, float rotation = 0, SetUp setUp = {});
  /// As a child of `parent`, at the template's local position.
  Handle<Object> Spawn(const Template& source, Object& parent, SetUp setUp = {});
  /// Switches the object off at once and keeps it for later. One that did not come from the pool is
  /// only switched off.
  void Despawn(Object& object);

 private:
  class Pooled;

  Handle<Object> Take(const Template& source, Object* parent, SetUp place);

  World& world;
  std::unordered_map<const Template*, std::vector<Handle<Pooled>>> idle;
};

}  // namespace yard
