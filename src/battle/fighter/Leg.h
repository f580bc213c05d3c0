#pragma once

#include "engine/physics/Hinge.h"

namespace yard {

class BaseCharacterDirection;

/// Swings a thigh against its partner. The knee may only bend the way the fighter is going, which
/// is what turns the swinging into a stride.
class Leg final : public Component {
 public:
  /// Degrees a second.
  float revSpeed = 0;
  /// Written by a weapon that has the legs follow it.
  Vec2 weaponMove;

 private:
  enum class Swing { Clockwise = 1, CounterClockwise = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(Swing, Clockwise, CounterClockwise)

  void OnCreate() override;
  void OnStep() override;
  void LimitKnee(float push);
  void Stride(float push);

  Handle<Body> rb;
  Handle<Leg> otherLeg;
  Handle<BaseCharacterDirection> baseCharacterDirection;
  /// The hinge between the foot and this leg.
  Handle<Hinge> foot;
  Swing state = Swing::Clockwise;
  YARD_FIELDS(Leg, Component, revSpeed, rb, otherLeg, baseCharacterDirection, foot, state)

  const Hinge* hipJoint = nullptr;
  float legAngle = 0;
  /// The way the next step turns the leg: -1, 0 or 1.
  float direction = 0;
  /// Steps in this swing.
  int time = 0;
};

}  // namespace yard
