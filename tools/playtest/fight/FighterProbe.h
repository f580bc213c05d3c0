#pragma once

#include "battle/match/HealthBar.h"
#include "battle/weapons/Weapon.h"

namespace yard {

/// Looks at one of the two fighters of the round that is running.
class FighterProbe {
 public:
  static FighterProbe Left() { return FighterProbe(true); }
  static FighterProbe Right() { return FighterProbe(false); }

  Object& Root() const { return *root; }
  /// By its path from the root: "Head", "Hip", "Foot_L".
  Object& Part(std::string_view path) const;
  BaseCharacterDirection& Controller() const;
  HealthBar& Health() const { return *health; }
  Weapon& HeldWeapon() const;
  /// The whole of the weapon that it carries, of which HeldWeapon may be one part.
  Object& CarriedWeapon() const;

  /// The widest that any of its hinges is pulled open now.
  float JointGap() const;
  /// Moves it whole, so that its hip is there.
  void MoveHipTo(Vec2 position) const;

 private:
  explicit FighterProbe(bool isLeft);

  Handle<Object> root;
  Handle<HealthBar> health;
};

}  // namespace yard
