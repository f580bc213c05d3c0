#pragma once

#include "engine/physics/Body.h"

namespace yard {

/// A fighter's controller. It turns input into `direction`, the intent that the legs, the weapon
/// and the pet read, leads the ragdoll by its steering body, and turns a long hold up or down into
/// a jump or the shield. Its object's layer says which side the fighter is on.
class BaseCharacterDirection : public Component {
 public:
  /// Of length 1, or zero.
  Vec2 direction;
  /// Multiplies the direction. At 0 for a step, the weapon takes it for a let-go and fires.
  float tempAbility = 1;
  /// Added to the input.
  float Devx = 0;
  float Devy = 0;
  /// From weapon clashes. The fighter does not steer until it has faded to 1.
  float handStun = 0;
  /// Set once a foot has met the ground; the holds are dead until then.
  int cooldown = 0;
  bool isGround = false;

  void Jump();
  bool CanJump() const { return isGround; }
  bool IsPlayerOne() const;

 protected:
  virtual Vec2 InputDirection() { return {}; }
  virtual void Move() { Steer(1); }
  virtual bool JumpsByHolding() const { return true; }

  /// Moves the steering body along the direction, at this share of the fighter's speed.
  void Steer(float share);

 private:
  void OnStep() override;
  void FollowHold();
  void RaiseShield();
  void TestGround();

  /// Of the steering body, in units a second.
  float speed = 0;
  Handle<Body> body;
  Handle<Body> rbDirection;
  Handle<Object> shieldProtect;
  LayerMask whatIsGround;
  Handle<Object> groundCheck;
  float radius = 0;
  YARD_FIELDS(BaseCharacterDirection, Component, speed, body, rbDirection, shieldProtect,
              whatIsGround, groundCheck, radius)

  int countControl = 0;
  int timeShield = 0;
};

}  // namespace yard
