/*
 * Keeps a Box2D revolute joint in line with the component's fields. `OnCreate` records the
 * connected body's end of the pin and the rest angle; `OnEnable` restores that pose if the pin has
 * opened and registers with `Physics`, whose step calls `Reconcile` to make, replace, limit or
 * drop the joint.
 */
#include "engine/physics/Hinge.h"

#include "engine/content/ComponentType.h"
#include "engine/physics/Native.h"
#include "engine/physics/Physics.h"

namespace yard {

YARD_COMPONENT(Hinge)

void Hinge::CheckContent() const {
  const Body* body = &GetObject().Require<Body>();
  if (!connected || connected == body) throw ContentError("connected: needs another body");
  if (minAngle > maxAngle) throw ContentError("minAngle: is above maxAngle");
}

// Wrapping around the middle keeps wide limits in one piece: with limits of 100 and 260 and a rest
// angle of 0, a raw difference of -170 becomes 180 + 10 = 190.
float Hinge::Angle() const {
  const float middle = useLimits ? (minAngle + maxAngle) / 2 : 0;
  return middle + WrapDegrees(connected->Rotation() - own->Rotation() - restAngle - middle);
}

float Hinge::Gap() const { return Distance(GetObject().Matrix().Point(anchor), ConnectedPoint()); }

Vec2 Hinge::ConnectedPoint() const {
  return connected->Position() + connectedAnchor.Rotated(connected->Rotation());
}

void Hinge::OnCreate() {
  own = &GetObject().Require<Body>();
  const Vec2 pin = GetObject().Matrix().Point(anchor);
  connectedAnchor = (pin - connected->Position()).Rotated(-connected->Rotation());
  restAngle = WrapDegrees(connected->Rotation() - own->Rotation());
}

void Hinge::OnEnable() {
  constexpr float kNoticeableGap = 0.01f;
  if (connected && Gap() > kNoticeableGap) {
    Object& object = GetObject();
    object.SetRotation(connected->Rotation() - restAngle);
    // The rotation is set first, because the anchor's offset is taken through the object's matrix.
    object.Teleport(ConnectedPoint() - object.Matrix().Vector(anchor));
  }
  GetWorld().Use<Physics>().Add(*this);
}

void Hinge::OnDisable() {
  GetWorld().Use<Physics>().Remove(*this);
  DestroyJoint();
}

void Hinge::Reconcile() {
  if (!connected || !connected->IsRunning() || !own->IsRunning()) return DestroyJoint();

  const Vec2 scaledAnchor = anchor * GetObject().Scale();
  // A joint's anchors are fixed when it is made, so a changed anchor or scale needs a new joint.
  if (joint && FromNative(joint->GetLocalAnchorA()) != scaledAnchor) DestroyJoint();
  if (!joint) CreateJoint(scaledAnchor);

  joint->EnableLimit(useLimits);
  if (!useLimits) return;
  // Box2D does not wrap the angle: without taking whole turns out, the limb would whip round.
  const float turns = std::round((ToDegrees(joint->GetJointAngle()) - Angle()) / 360);
  // A joint angle of 370 against an `Angle()` of 10 is one turn, so limits of -20 and 45 become
  // 340 and 405.
  const float lower = ToRadians(Finite(minAngle) + turns * 360);
  // Box2D asserts that lower is not above upper; if the fields are crossed at run time, the range
  // shrinks to minAngle.
  const float upper = ToRadians(Finite(std::max(minAngle, maxAngle)) + turns * 360);
  joint->SetLimits(lower, upper);
}

void Hinge::CreateJoint(Vec2 scaledAnchor) {
  b2RevoluteJointDef definition;
  definition.bodyA = &own->Native();
  definition.bodyB = &connected->Native();
  definition.localAnchorA = ToNative(scaledAnchor);
  definition.localAnchorB = ToNative(connectedAnchor);
  definition.referenceAngle = ToRadians(restAngle);
  // Lets `Solver::SayGoodbye` find this hinge and clear `joint` when Box2D destroys it along with
  // a body.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint = static_cast<b2RevoluteJoint*>(definition.bodyA->GetWorld()->CreateJoint(&definition));
}

void Hinge::DestroyJoint() {
  if (joint) GetWorld().Use<Physics>().Native().DestroyJoint(std::exchange(joint, nullptr));
}

}  // namespace yard
