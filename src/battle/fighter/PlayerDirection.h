#pragma once

#include "battle/fighter/BaseCharacterDirection.h"

namespace yard {

/// Player one's controller, worked by the left joystick.
class PlayerDirection final : public BaseCharacterDirection {
  YARD_FIELDS(PlayerDirection, BaseCharacterDirection)

  Vec2 InputDirection() override;
  bool JumpsByHolding() const override;
};

}  // namespace yard
