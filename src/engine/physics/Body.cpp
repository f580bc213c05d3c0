/*
 * Wraps a Box2D body that is made on first need: setters and forces reach it through Native(),
 * which creates it, while the velocity getters give zero until it exists. MeasureMass fills in the
 * centre of mass and inertia once, and RestoreMass writes them to Box2D again after a change
 * there. MoveTo and TurnBy leave requests that are used up by the next step.
 */
#include "engine/physics/Body.h"

#include "engine/content/ComponentType.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Native.h"
#include "engine/physics/Physics.h"

namespace yard {

YARD_COMPONENT(Body)

void Body::CheckContent() const {
  if (mass <= 0 || inertia.value_or(1) <= 0) throw ContentError("mass and inertia must be above 0");
}

Vec2 Body::Velocity() const { return native ? FromNative(native->GetLinearVelocity()) : Vec2{}; }
void Body::SetVelocity(Vec2 velocity) { Native().SetLinearVelocity(ToNative(velocity)); }

float Body::AngularVelocity() const { return native ? ToDegrees(native->GetAngularVelocity()) : 0; }

void Body::SetAngularVelocity(float degreesPerSecond) {
  // Both kinds of constraint stop the body from turning, so a spin is dropped here.
  if (constraints != Constraints::None) return;
  Native().SetAngularVelocity(ToRadians(Finite(degreesPerSecond)));
}

void Body::AddForce(Vec2 force) { Native().ApplyForceToCenter(ToNative(force), true); }
void Body::AddImpulse(Vec2 impulse) {
  Native().ApplyLinearImpulseToCenter(ToNative(impulse), true);
}
void Body::AddTorque(float torque) { Native().ApplyTorque(Finite(torque), true); }
void Body::AddTorqueImpulse(float impulse) { Native().ApplyAngularImpulse(Finite(impulse), true); }

void Body::AddForceAt(Vec2 force, Vec2 point) {
  // The torque depends on where the point lies from the centre of mass, so the body must first
  // stand where its object does.
  FollowObject();
  Native().ApplyForce(ToNative(force), ToNative(point), true);
}

void Body::AddImpulseAt(Vec2 impulse, Vec2 point) {
  FollowObject();
  Native().ApplyLinearImpulse(ToNative(impulse), ToNative(point), true);
}

void Body::MoveTo(Vec2 position) {
  moveTarget = FromNative(ToNative(position));
  // A kinematic body takes its velocity from the gap to its object, so moving the object is the
  // request.
  if (!IsDynamic()) GetObject().SetPosition(position);
}

void Body::TurnBy(float degrees) {
  turn = Finite(degrees);
  if (!IsDynamic()) GetObject().SetRotation(Rotation() + degrees);
}

void Body::SetConstraints(Constraints newConstraints) {
  // Without a native body the new value is only stored; Native() applies it on creation.
  if (std::exchange(constraints, newConstraints) != newConstraints && native) ApplyConstraints();
}

void Body::SetRotationFrozen(bool isFrozen) {
  if (constraints == Constraints::FreezeAll) return;
  SetConstraints(isFrozen ? Constraints::FreezeRotation : Constraints::None);
}

void Body::ApplyConstraints() {
  if (!IsDynamic()) return native->SetType(b2_kinematicBody);
  // Box2D has no position constraint, so a wholly frozen body is static for the time being.
  native->SetType(constraints == Constraints::FreezeAll ? b2_staticBody : b2_dynamicBody);
  native->SetFixedRotation(constraints != Constraints::None);
  RestoreMass();
}

void Body::OnEnable() {
  // Moved while still disabled, so that its fixtures enter the collision world at the object's
  // present place.
  FollowObject();
  Native().SetEnabled(true);
  GetWorld().Use<Physics>().Add(*this);
}

void Body::OnDisable() {
  GetWorld().Use<Physics>().Remove(*this);
  Native().SetEnabled(false);
  native->SetAwake(false);  // Which clears its velocities and forces.
  native->SetAwake(true);
  moveTarget.reset();
  turn.reset();
}

void Body::OnDestroy() {
  if (native) native->GetWorld()->DestroyBody(std::exchange(native, nullptr));
}

b2Body& Body::Native() {
  if (native) return *native;
  b2BodyDef definition;
  definition.position = ToNative(Position());
  definition.angle = ToRadians(Finite(Rotation()));
  definition.bullet = isFast;
  definition.enabled = false;
  native = GetWorld().Use<Physics>().Native().CreateBody(&definition);
  // MeasureMass must come before ApplyConstraints, which ends by handing the measured values to
  // Box2D. RememberPose then marks the object's pose as already followed.
  MeasureMass();
  ApplyConstraints();
  RememberPose();
  return *native;
}

void Body::MeasureMass() {
  // Measured once, so that switching a collider off does not change how the body swings.
  b2MassData total{0, {0, 0}, 0};
  GetObject().ForEach<Collider>([&](Collider& collider) {
    NativeShape room;
    if (collider.isTrigger || collider.GetObject().GetInParents<Body>() != this) return;
    const b2Shape* shape = collider.MakeShape(collider.FrameIn(this), room);
    if (!shape) return;
    b2MassData part{};
    shape->ComputeMass(&part, 1);
    total = {total.mass + part.mass, total.center + part.mass * part.center, total.I + part.I};
  });

  constexpr float kInertiaOfAUnitBall = 0.125f;
  const bool hasShape = total.mass > 0;
  const Vec2 center = hasShape ? FromNative(total.center) / total.mass : Vec2{};
  // Box2D gives inertia about the body's origin, so the centre's distance squared is taken off. A
  // 1 by 1 box centred at (2, 0) has 4.167 per unit of mass, less 4, which leaves 0.167.
  const float spread = hasShape ? total.I / total.mass - center.LengthSquared() : 0;
  centerOfMass = centerOfMass.value_or(center);
  inertia = inertia.value_or(mass * (spread > b2_epsilon ? spread : kInertiaOfAUnitBall));
}

void Body::RestoreMass() {
  const Vec2 center = centerOfMass.value_or(Vec2{});
  // SetMassData wants the inertia about the origin again: mass 2, inertia 0.5 and centre (1, 0)
  // give 2.5.
  const b2MassData data{mass, ToNative(center),
                        inertia.value_or(1) + mass * center.LengthSquared()};
  // Moving the centre of mass of a spinning body makes Box2D adjust its linear velocity, so the
  // old one is put back.
  const b2Vec2 velocity = native->GetLinearVelocity();
  native->SetMassData(&data);
  native->SetLinearVelocity(velocity);
}

}  // namespace yard
