#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/FunctionRef.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Layer.h"

namespace yard {

/// Where an object is in its parent, or in the world.
struct Pose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

/// A named node of the scene's tree, with a pose and components. The world owns it.
class Object final : public Tracked {
 public:
  Object(World& world, std::string name);
  ~Object();

  std::string name;
  std::string tag;

  World& GetWorld() const { return world; }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }

  // Life

  /// Switched on, as are all its ancestors.
  bool IsActive() const { return isActive; }
  bool IsSwitchedOn() const { return isSwitchedOn; }
  void SetActive(bool active);
  /// Switches the object and its children off now, and destroys them at the end of the frame.
  void Destroy();
  /// Lets a root object and its children outlive scene loads.
  void KeepAcrossScenes() { isKept = true; }

  // Tree

  Object* Parent() const { return parent; }
  Object& Root();
  const std::vector<Object*>& Children() const { return children; }
  /// Makes this the parent's last child, or a root. The local pose stays as it is.
  void SetParent(Object* newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// Whether this is `ancestor` or lies under it.
  bool IsWithin(const Object& ancestor) const;
  /// Follows names joined by "/", with "." for this object and ".." for a parent.
  Object* Find(std::string_view path);
  /// The names from the root down, joined by "/".
  std::string Path() const;
  /// Visits this object and all under it, parents first. `visit` must not change the tree.
  void ForEachInTree(FunctionRef<void(Object&)> visit);

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  Component& Attach(std::unique_ptr<Component> component);

  /// `setUp` runs before the component's first hook.
  template <class T>
  T& Add(FunctionRef<void(T&)> setUp = {}) {
    auto component = std::make_unique<T>();
    if (setUp) setUp(*component);
    return static_cast<T&>(Attach(std::move(component)));
  }

  /// The first component that is a T, or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = ComponentCast<T>(*component)) return found;
    }
    return nullptr;
  }

  /// As Get, but throws when there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  /// The nearest T on this object or above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  /// The first T on this object or under it, active or not.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
    return found;
  }

  /// Visits every T on this object and under it, active or not, parents first.
  template <class T, class Visitor>
  void ForEach(const Visitor& visit) {
    ForEachInTree([&](Object& object) {
      for (const auto& component : object.components) {
        if (auto* found = ComponentCast<T>(*component)) visit(*found);
      }
    });
  }

  // Pose. Moving an object that has a body moves the body there without a push.

  const Pose& LocalPose() const { return local; }
  Vec2 LocalPosition() const { return local.position; }
  float LocalRotation() const { return local.rotation; }
  Vec2 LocalScale() const { return local.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec2 position) { SetLocalPose({position, local.rotation, local.scale}); }
  void SetLocalRotation(float degrees) { SetLocalPose({local.position, degrees, local.scale}); }
  void SetLocalScale(Vec2 scale) { SetLocalPose({local.position, local.rotation, scale}); }
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  Vec2 Position() const { return Matrix().origin; }
  float Rotation() const { return Placed().rotation; }
  Vec2 Scale() const { return Placed().scale; }
  /// The object's own x and y axes, of length 1, whatever its scale.
  Vec2 Right() const { return Vec2::FromAngle(Rotation()); }
  Vec2 Up() const { return Right().Perpendicular(); }
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void SetPositionAndRotation(Vec2 position, float degrees);
  /// As SetPosition, but the object is not drawn on its way there.
  void Teleport(Vec2 position);

  /// From the object's space to the world's.
  const Affine& Matrix() const { return Placed().matrix; }
  /// As Matrix, but what moved in the last physics step is part of the way there.
  Affine DrawMatrix() const;
  void SkipInterpolation() { movedInStep = -1; }

 private:
  friend class World;

  struct Placement {
    Affine matrix;
    float rotation = 0;
    Vec2 scale{1, 1};
  };

  const Placement& Placed() const {
    if (isPlacementStale) UpdatePlacement();
    return placement;
  }
  void UpdatePlacement() const;
  void MarkPlacementStale();
  float ToLocalRotation(float degrees) const;

  std::vector<Object*>& Siblings() const;
  void UpdateActive();
  void UpdateActiveFlags();
  /// Visits the components that are in the tree now; `visit` may change the tree.
  void ForEachComponentNow(FunctionRef<void(Component&)> visit);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  World& world;
  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;

  Pose local;
  Pose beforeStep;
  int64_t movedInStep = -1;
  mutable Placement placement;
  mutable bool isPlacementStale = true;

  Layer layer = Layer::Default;
  bool isSwitchedOn = true;
  bool isActive = false;
  /// Still being put together: no hook runs yet.
  bool isDormant = true;
  bool isKept = false;
  bool isDoomed = false;
};

}  // namespace yard
