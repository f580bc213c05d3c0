#include "engine/physics/PinClosing.h"

#include "engine/physics/Native.h"

namespace yard {
namespace {

/// A gap that the round ends of two limbs still cover, and that running does not reach.
constexpr float kSlack = 0.2f;
/// Closing one pin opens the next, so a pull travels along a limb pass by pass.
constexpr int kMostPasses = 24;
/// A body that lies against something gives way this much less, so it is not dragged through it.
constexpr float kYieldWhenBlocked = 0.1f;

bool IsBlocked(const b2Body& body) {
  for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
    // An overlap with a trigger has no points.
    if (edge->contact->GetManifold()->pointCount > 0) return true;
  }
  return false;
}

float Yield(const b2Body& body) {
  if (body.GetType() != b2_dynamicBody) return 0;
  return (IsBlocked(body) ? kYieldWhenBlocked : 1) / body.GetMass();
}

void Shift(b2Body& body, Vec2 offset) {
  if (!offset.IsZero()) body.SetTransform(body.GetPosition() + ToNative(offset), body.GetAngle());
}

/// False if there was nothing to do.
bool Close(b2Joint& pin) {
  const Vec2 gap = FromNative(pin.GetAnchorB() - pin.GetAnchorA());
  if (gap.Length() <= kSlack) return false;
  const float yieldA = Yield(*pin.GetBodyA());
  const float yieldB = Yield(*pin.GetBodyB());
  if (yieldA + yieldB == 0) return false;
  Shift(*pin.GetBodyA(), gap * (yieldA / (yieldA + yieldB)));
  Shift(*pin.GetBodyB(), gap * (-yieldB / (yieldA + yieldB)));
  return true;
}

}  // namespace

void CloseOpenPins(b2World& world) {
  bool hasMoved = true;
  for (int pass = 0; hasMoved && pass < kMostPasses; ++pass) {
    hasMoved = false;
    for (b2Joint* pin = world.GetJointList(); pin; pin = pin->GetNext()) {
      hasMoved = Close(*pin) || hasMoved;
    }
  }
}

}  // namespace yard
