#pragma once

#include "engine/scene/Component.h"

namespace yard {

struct WeaponStats;

/// What the rest of the game asks of a weapon.
class IWeapon : public Component {
  YARD_FIELDS(IWeapon, Component)

 public:
  /// Starts the skill now, if the weapon's own conditions allow.
  virtual void DoActiveSkill() = 0;
  virtual bool CanAttack() const = 0;
  virtual const WeaponStats& GetWeaponStats() const = 0;
};

}  // namespace yard
