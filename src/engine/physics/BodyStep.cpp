#include "engine/physics/Body.h"
#include "engine/physics/Native.h"

namespace yard {
namespace {

/// Whether Box2D lets a body travel this far in one step.
bool IsWithinOneStep(Vec2 travel) { return travel.Length() <= b2_maxTranslation; }

/// The shortest turn that brings the body to face as `degrees` does, in radians. Hinges count whole
/// turns, so the body's own angle must never jump by one.
float TurnTo(const b2Body& body, float degrees) {
  return ToRadians(WrapDegrees(Finite(degrees) - ToDegrees(body.GetAngle())));
}

}  // namespace

void Body::RememberPose() {
  knownPosition = GetObject().Position();
  knownRotation = GetObject().Rotation();
}

void Body::FollowObject() {
  b2Body& body = Native();
  const Object& object = GetObject();
  if (object.Position() == knownPosition && object.Rotation() == knownRotation) return;
  body.SetTransform(ToNative(object.Position()), body.GetAngle() + TurnTo(body, object.Rotation()));
  RememberPose();
}

void Body::BeforeStep() {
  b2Body& body = *native;
  if (!IsDynamic()) {
    if (!IsWithinOneStep(Position() - knownPosition)) FollowObject();
    body.SetLinearVelocity(ToNative((Position() - FromNative(body.GetPosition())) / kStepLength));
    body.SetAngularVelocity(TurnTo(body, Rotation()) / kStepLength);
    return;
  }

  if (constraints == Constraints::FreezeAll) moveTarget.reset();
  if (constraints != Constraints::None) turn.reset();
  if (moveTarget && !IsWithinOneStep(*moveTarget - Position())) GetObject().Teleport(*moveTarget);
  FollowObject();

  body.SetGravityScale(moveTarget ? 0 : gravityScale);
  body.SetLinearDamping(moveTarget ? 0 : linearDrag);
  body.SetAngularDamping(turn ? 0 : angularDrag);
  if (moveTarget) {
    savedVelocity = Velocity();
    body.SetLinearVelocity(ToNative((*moveTarget - Position()) / kStepLength));
  }
  if (turn) {
    savedSpin = body.GetAngularVelocity();
    body.SetAngularVelocity(ToRadians(*turn) / kStepLength);
  }
}

void Body::AfterStep() {
  if (IsDynamic()) {
    if (moveTarget) native->SetLinearVelocity(ToNative(savedVelocity));
    if (turn) native->SetAngularVelocity(savedSpin);
    GetObject().SetPositionAndRotation(FromNative(native->GetPosition()),
                                       WrapDegrees(ToDegrees(native->GetAngle())));
  }
  moveTarget.reset();
  turn.reset();
}

}  // namespace yard
