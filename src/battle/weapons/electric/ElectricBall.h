#pragma once

#include "battle/weapons/electric/FreezingShot.h"

namespace yard {

class BaseCharacterDirection;
class Template;

/// The lance's shot. It passes through everything, and discharges at each touch.
class ElectricBall final : public FreezingShot {
 public:
  Handle<BaseCharacterDirection> baseCharacterDirection;

 private:
  void OnTrigger(const Contact& contact) override;
  void OnDisable() override;

  const Template* explosionTemplate = nullptr;
  const Template* hitBoxDamage = nullptr;
  YARD_FIELDS(ElectricBall, FreezingShot, explosionTemplate, hitBoxDamage)

  /// The last of each that it spawned.
  Handle<Object> explosion;
  Handle<Object> impact;
};

}  // namespace yard
