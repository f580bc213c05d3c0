/*
 * Keeps one Box2D fixture in line with its object. Reconcile maps the shape into the space of its
 * body, or of the world for scenery, and creates, reshapes or drops the fixture when that frame
 * has changed. `knownFrame` holds the frame last built; DestroyFixture clears it, which makes the
 * next Reconcile build anew.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Native.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace yard {
namespace {

/// A collider under a moving body comes out a little different each step, from rounding alone.
bool IsAlike(const Affine& a, const Affine& b) {
  // Allows a combined drift of 0.001. Slow drift still adds up, since the comparison is with the
  // frame last built and not with the last step's.
  constexpr float kToleranceSquared = 1e-6f;
  return (a.xAxis - b.xAxis).LengthSquared() + (a.yAxis - b.yAxis).LengthSquared() +
             (a.origin - b.origin).LengthSquared() <
         kToleranceSquared;
}

void Overwrite(b2Shape& shape, const NativeShape& room) {
  if (shape.GetType() == b2Shape::e_circle) {
    static_cast<b2CircleShape&>(shape) = room.circle;
  } else {
    static_cast<b2PolygonShape&>(shape) = room.polygon;
  }
}

}  // namespace

void Collider::OnEnable() {
  owner = GetBody();
  knownParent = GetObject().Parent();
  GetWorld().Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
  GetWorld().Use<Physics>().Remove(*this);
  DestroyFixture();
}

Affine Collider::FrameIn(const Body* body) const {
  const Object& object = GetObject();
  if (!body) return object.Matrix() * ShapeMatrix();
  // On the body's own object position and rotation cancel out, which leaves the scale.
  if (&body->GetObject() == &object) return Affine::Scaling(object.Scale()) * ShapeMatrix();
  return Affine::From(body->Position(), body->Rotation()).Inverse() * object.Matrix() *
         ShapeMatrix();
}

void Collider::Reconcile() {
  const Object& object = GetObject();
  // A new fixture reports its lasting contacts afresh, which a change of layer needs.
  if (object.GetLayer() != knownLayer || object.Parent() != knownParent) {
    DestroyFixture();
    owner = GetBody();
    knownLayer = object.GetLayer();
    knownParent = object.Parent();
  }

  Body* body = owner.Get();
  const Affine frame = FrameIn(body);
  if (knownFrame && IsAlike(frame, *knownFrame)) return;

  NativeShape room;
  const b2Shape* shape = MakeShape(frame, room);
  // The frame is still remembered below, so a shape that is too small is not tried again until its
  // frame changes.
  if (!shape) {
    DestroyFixture();
  } else if (fixture) {
    // In place, so that a shape that grows keeps its contacts.
    Overwrite(*fixture->GetShape(), room);
    b2Body& native = *fixture->GetBody();
    // Setting the same pose makes Box2D recompute the fixture's bounds from the new shape.
    native.SetTransform(native.GetPosition(), native.GetAngle());
  } else {
    // Has no density, so adding the fixture does not make Box2D recompute the body's mass.
    b2FixtureDef definition;
    definition.shape = shape;
    definition.isSensor = isTrigger;
    definition.friction = friction;
    definition.restitution = bounce;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2Body& native = body ? body->Native() : GetWorld().Use<Physics>().Scenery();
    fixture = native.CreateFixture(&definition);
  }
  knownFrame = frame;
}

void Collider::DestroyFixture() {
  knownFrame.reset();
  if (!fixture) return;
  b2Body& native = *fixture->GetBody();
  // Losing a fixture can make Box2D move the centre of mass and change the velocity with it.
  const b2Vec2 velocity = native.GetLinearVelocity();
  native.DestroyFixture(std::exchange(fixture, nullptr));
  native.SetLinearVelocity(velocity);
  if (owner) owner->RestoreMass();
}

}  // namespace yard
