/*
 * Runs a fighter's control loop once a step. OnStep first works out the direction from the
 * subclass's input, and FollowHold, Move and Jump then act on that same value. A hand stun blocks
 * only Move and the reset of tempAbility; holds and the ground test go on meanwhile.
 */
#include "battle/fighter/BaseCharacterDirection.h"

#include "battle/Countdown.h"
#include "battle/Sides.h"
#include "battle/fighter/ShieldAbility.h"
#include "core/sound/AudioClipManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace yard {
namespace {

constexpr float kStunFade = 1.4f;
constexpr float kJumpImpulse = 175;

/// A hold is a direction this close to straight up or down, for this many steps.
constexpr float kHoldSteepness = 0.82f;
constexpr int kHoldSteps = 45;
constexpr int kCooldownForHolds = 30;

constexpr int kShieldHolds = 10;
constexpr float kSmallestAudibleShield = 3;

}  // namespace

bool BaseCharacterDirection::IsPlayerOne() const {
  return GetObject().GetLayer() == layers::kPlayerAttack;
}

void BaseCharacterDirection::OnStep() {
  // A stun of 3 goes to 2.14, 1.53, 1.09 and 0.78, so steering is lost for three steps and returns
  // on the fourth.
  handStun /= kStunFade;
  direction = (InputDirection() + Vec2{Devx, Devy}).Normalized() * tempAbility;
  FollowHold();
  TestGround();
  if (handStun <= 1) {
    Move();
    // Comes after the direction was worked out, so a 0 set from outside blanks at least one step's
    // direction, and more under a stun.
    tempAbility = 1;
  }
}

void BaseCharacterDirection::Steer(float share) {
  rbDirection->MoveBy(direction * (speed * share * kStepLength));
}

void BaseCharacterDirection::FollowHold() {
  // A steepness of 0.82 allows about 35 degrees either side of the vertical.
  const bool isHolding = cooldown > kCooldownForHolds && std::abs(direction.y) > kHoldSteepness;
  countControl = isHolding ? countControl + 1 : 0;
  // Tests for equality so that an unbroken hold acts once, on its 45th step. It must be broken off
  // before it can count again.
  if (countControl != kHoldSteps) return;

  if (direction.y < 0) {
    RaiseShield();
  } else if (JumpsByHolding()) {
    Jump();
  }
  if (timeShield > 0 && !CountDown(timeShield)) body->SetVelocity({});
}

void BaseCharacterDirection::RaiseShield() {
  if (!shieldProtect || shieldProtect->IsSwitchedOn()) return;
  shieldProtect->SetActive(true);
  timeShield = kShieldHolds;
  if (shieldProtect->Require<ShieldAbility>().Size() > kSmallestAudibleShield) {
    AudioClipManager::Instance().PlaySound(SoundName::Shield);
  }
}

void BaseCharacterDirection::TestGround() {
  isGround = false;
  GetWorld().Use<Physics>().OverlapCircle(
      groundCheck->Position(), radius, whatIsGround,
      [this](Collider& found) { isGround = isGround || &found.GetObject() != &GetObject(); });
}

void BaseCharacterDirection::Jump() {
  // With no direction the push goes straight up, at the same strength of 175.
  body->AddImpulse((direction.IsZero() ? Vec2{0, 1} : direction) * kJumpImpulse);
  AudioClipManager::Instance().PlaySound(SoundName::Jump);
}

}  // namespace yard
