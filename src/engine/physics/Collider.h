#pragma once

#include "engine/physics/Body.h"

class b2Fixture;
class b2Shape;

namespace yard {

struct NativeShape;

/// A shape that touches others as its object's layer allows. It belongs to the nearest body on or
/// above its object, or else is part of the fixed scenery. It follows the object's scale, mirrored
/// or not, and touches nothing once it has shrunk to nothing. Its shape may be changed at any time.
class Collider : public Component {
 public:
  Vec2 offset;
  /// Reports what overlaps it, and stops nothing.
  bool isTrigger = false;
  float friction = 0.2f;
  float bounce = 0;
  YARD_FIELDS(Collider, Component, offset, isTrigger, friction, bounce)

  /// None for scenery.
  Body* GetBody() const { return GetObject().GetInParents<Body>(); }
  Vec2 Center() const { return GetObject().Matrix().Point(offset); }

 protected:
  /// From the space of the shape at size 1 to the object's.
  virtual Affine ShapeMatrix() const = 0;
  /// The shape at size 1 mapped by `frame`, built in `room`; none when it is too small.
  virtual const b2Shape* MakeShape(const Affine& frame, NativeShape& room) const = 0;

 private:
  friend class Body;
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  /// From the shape's space to the body's, or to the world's for scenery.
  Affine FrameIn(const Body* body) const;
  /// Brings the fixture up to date with the object and the fields.
  void Reconcile();
  void DestroyFixture();

  b2Fixture* fixture = nullptr;
  Handle<Body> owner;
  const Object* knownParent = nullptr;
  Layer knownLayer = Layer::Default;
  std::optional<Affine> knownFrame;
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1, 1};
  YARD_FIELDS(BoxCollider, Collider, size)

 private:
  Affine ShapeMatrix() const override;
  const b2Shape* MakeShape(const Affine& frame, NativeShape& room) const override;
};

/// Stays round under an uneven scale, taking the larger one.
class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;
  YARD_FIELDS(CircleCollider, Collider, radius)

  float WorldRadius() const;

 private:
  Affine ShapeMatrix() const override;
  const b2Shape* MakeShape(const Affine& frame, NativeShape& room) const override;
};

class PolygonCollider final : public Collider {
 public:
  void CheckContent() const override;

 private:
  Affine ShapeMatrix() const override;
  const b2Shape* MakeShape(const Affine& frame, NativeShape& room) const override;

  /// Three to eight corners of a convex shape, in order.
  std::vector<Vec2> points;
  YARD_FIELDS(PolygonCollider, Collider, points)
};

}  // namespace yard
