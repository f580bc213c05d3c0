#include "battle/fighter/Leg.h"

#include "battle/fighter/BaseCharacterDirection.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Leg)

namespace {

/// Sideways pushes: the least that sets the knees for going right, and the least that strides.
constexpr float kLean = 0.1f;
constexpr float kStride = 0.4f;

/// Degrees.
constexpr float kRunningBend = 90;
constexpr float kRestingBend = 40;
constexpr float kFullSwing = 45;

/// Steps after which two legs that swing the same way are set against each other.
constexpr int kStepsInUnison = 3;

}  // namespace

void Leg::OnCreate() { hipJoint = &GetObject().Require<Hinge>(); }

void Leg::OnStep() {
  legAngle = hipJoint->Angle();
  rb->TurnBy(revSpeed * direction * kStepLength);

  const Vec2 intent = baseCharacterDirection->direction;
  if (intent.IsZero()) weaponMove = {};
  LimitKnee(intent.x);
  Stride(intent.x);
}

void Leg::LimitKnee(float push) {
  if (push == 0 && weaponMove.x == 0) {
    const bool isClockwise = state == Swing::Clockwise;
    foot->SetLimits(isClockwise ? -kRestingBend : 0, isClockwise ? 0 : kRestingBend);
  } else if (push > kLean || weaponMove.x > kLean) {
    foot->SetLimits(0, kRunningBend);
  } else if (push < -kLean || weaponMove.x < kLean) {
    foot->SetLimits(-kRunningBend, 0);
  }
}

void Leg::Stride(float push) {
  const Swing swing = state;
  const Swing opposite = swing == Swing::Clockwise ? Swing::CounterClockwise : Swing::Clockwise;
  direction = swing == Swing::Clockwise ? -1 : 1;
  if (++time >= kStepsInUnison && otherLeg->state == swing) otherLeg->state = opposite;

  // The joint's angle runs against the leg's own rotation.
  const bool isPushed = std::abs(push) > kStride || std::abs(weaponMove.x) > kStride;
  if (isPushed && -direction * legAngle > kFullSwing &&
      direction * otherLeg->legAngle > kFullSwing) {
    state = opposite;
    time = 0;
  }
}

}  // namespace yard
