#pragma once

#include "engine/physics/Body.h"

namespace yard {

class BaseCharacterDirection;

/// Lifts itself while it touches the ground, which puts the spring in a fighter's step.
class Foot final : public Component {
 private:
  void OnDisable() override { canJump = false; }
  void OnStep() override;
  void OnContact(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

  Handle<Body> rigid;
  /// The velocity of the lift. Its y is set at each landing.
  Vec2 jump;
  float forceJump = 0;
  Handle<BaseCharacterDirection> baseCharacterDirection;
  YARD_FIELDS(Foot, Component, rigid, jump, forceJump, baseCharacterDirection)

  bool canJump = false;
  /// Steps since the last landing.
  int timeControl = 0;
};

}  // namespace yard
