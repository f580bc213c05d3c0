#pragma once

#include <optional>

#include "engine/scene/Object.h"

class b2Body;

namespace yard {

enum class BodyType {
  /// Moved by forces, joints and contacts. Its object follows it.
  Dynamic,
  /// Follows its object, and pushes and carries what it meets on the way.
  Kinematic,
};
BOOST_DESCRIBE_ENUM(BodyType, Dynamic, Kinematic)

enum class Constraints { None, FreezeRotation, FreezeAll };
BOOST_DESCRIBE_ENUM(Constraints, None, FreezeRotation, FreezeAll)

/// A rigid body, shaped by the colliders on its object and under it. Switched off, it comes to
/// rest.
class Body final : public Component {
 public:
  Vec2 Position() const { return GetObject().Position(); }
  /// In (-180, 180].
  float Rotation() const { return WrapDegrees(GetObject().Rotation()); }
  bool IsDynamic() const { return type == BodyType::Dynamic; }

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// In degrees a second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // A force or a torque acts for the next step, an impulse at once. Vectors are in world axes,
  // unless the name says that they are in the body's own.
  void AddForce(Vec2 force);
  void AddLocalForce(Vec2 force) { AddForce(force.Rotated(Rotation())); }
  void AddForceAt(Vec2 force, Vec2 point);
  void AddImpulse(Vec2 impulse);
  void AddLocalImpulse(Vec2 impulse) { AddImpulse(impulse.Rotated(Rotation())); }
  void AddImpulseAt(Vec2 impulse, Vec2 point);
  void AddTorque(float torque);
  void AddTorqueImpulse(float impulse);

  /// A kinematic move: for the next step only, the body has the velocity that gets it there, so
  /// joints and contacts still act. The last request in a step wins; a far one is a teleport.
  void MoveTo(Vec2 position);
  void MoveBy(Vec2 offset) { MoveTo(Position() + offset); }
  void TurnBy(float degrees);

  Constraints GetConstraints() const { return constraints; }
  void SetConstraints(Constraints newConstraints);
  /// Leaves a body that is wholly frozen as it is.
  void SetRotationFrozen(bool isFrozen);

  /// These three may be changed at any time.
  float linearDrag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;

  void CheckContent() const override;

 private:
  friend class Collider;
  friend class Hinge;
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  b2Body& Native();
  void MeasureMass();
  /// Box2D recomputes the mass whenever a fixture, the type or the rotation lock changes.
  void RestoreMass();
  void ApplyConstraints();

  /// Brings Box2D's body to where the game has put the object.
  void FollowObject();
  void BeforeStep();
  void AfterStep();
  void RememberPose();

  BodyType type = BodyType::Dynamic;
  float mass = 1;
  /// About the centre of mass. Both follow from the colliders unless they are given.
  std::optional<float> inertia;
  std::optional<Vec2> centerOfMass;
  /// Also looks between steps for contacts with other moving bodies.
  bool isFast = false;
  Constraints constraints = Constraints::None;
  YARD_FIELDS(Body, Component, type, mass, inertia, centerOfMass, isFast, constraints, linearDrag,
              angularDrag, gravityScale)

  b2Body* native = nullptr;
  Vec2 knownPosition;
  float knownRotation = 0;

  std::optional<Vec2> moveTarget;
  std::optional<float> turn;
  Vec2 savedVelocity;
  float savedSpin = 0;
};

}  // namespace yard
