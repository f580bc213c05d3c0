#pragma once

#include "engine/scene/Object.h"

namespace yard {

class Balance;
class BaseCharacterDirection;
class Foot;
class Leg;
class Template;

/// A part of a survival enemy that hurts the player by touching them, and that a weapon can fell it
/// by. One that keeps bumping into fighters turns untouchable for a while.
class CollisionSurvival final : public Component {
  void OnCreate() override;
  void OnEnable() override;
  void OnStep() override;
  void OnContact(const Contact& contact) override;
  void OnTrigger(const Contact& contact) override { TakeBlow(contact); }

  void TakeBlow(const Contact& contact);
  void SetLimp(bool isLimp);
  void Vanish();

  /// What each touch costs the player.
  float damage = 1.4f;
  /// A blow must be faster than this to fell it.
  float impactPower = 1;
  /// What it returns to after being untouchable.
  Layer layer = Layer::Default;
  /// These six are found by their usual names unless they are set.
  Handle<Balance> body, hip;
  Handle<Leg> leftLeg, rightLeg;
  Handle<Foot> leftFoot, rightFoot;
  Handle<BaseCharacterDirection> controller;
  const Template* vanishTemplate = nullptr;
  YARD_FIELDS(CollisionSurvival, Component, damage, impactPower, layer, body, hip, leftLeg,
              rightLeg, leftFoot, rightFoot, controller, vanishTemplate)

  /// Physics steps until it is touchable again.
  int invincible = 0;
  bool isStop = false;
};

}  // namespace yard
