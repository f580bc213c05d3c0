#pragma once

#include "core/NameConstants.h"
#include "support/ArenaTest.h"

namespace yard {

/// Player one tries a weapon's skill on an unarmed dummy that cannot die.
class SkillTest : public ArenaTest {
 protected:
  static constexpr float kDummyHealth = 1e4;

  void Arm(int weapon, SettingHandPlay hands = SettingHandPlay::OneHand) {
    BeginStandOff({.left = weapon, .hands = hands});
    Right().Part("Weapons").SetActive(false);
    Right().Health().currentHealth = kDummyHealth;
  }

  /// Stands the two on the floor, at rest.
  void Place(float leftX, float rightX) {
    Left().MoveHipTo({leftX, 2.1f});
    Right().MoveHipTo({rightX, 2.1f});
    Steps(50);
  }

  void Use(Vec2 aim) { Flick(NameConstants::LeftJoystick, aim, 15); }

  /// Uses the skill from these places until its random power is the one that `cameUp`.
  void UseUntil(float leftX, float rightX, Vec2 aim, FunctionRef<bool()> cameUp) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      Steps(200);
      Place(leftX, rightX);
      Use(aim);
      if (cameUp()) return;
    }
    throw PlaytestFailure("the power never came up");
  }

  /// The same, for the power that brings out an object of this name.
  Object& UseUntil(float leftX, float rightX, Vec2 aim, std::string_view name) {
    UseUntil(leftX, rightX, aim, [&] { return Active(name) != nullptr; });
    return *Active(name);
  }

  Object* Active(std::string_view name) {
    Object* found = nullptr;
    GetWorld().ForEachActive<Component>([&](const Component& component) {
      if (component.GetObject().name == name) found = &component.GetObject();
    });
    return found;
  }

  static Vec2 HipOf(const FighterProbe& fighter) { return fighter.Part("Hip").Position(); }
  static float DummyHealth() { return Right().Health().currentHealth; }
};

}  // namespace yard
