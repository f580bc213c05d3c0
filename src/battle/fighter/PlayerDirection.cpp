/*
 * Feeds the left joystick to the base controller and chooses whether a long upward hold jumps.
 */
#include "battle/fighter/PlayerDirection.h"

#include "core/DataSceneManager.h"
#include "core/NameConstants.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Joystick.h"

namespace yard {

YARD_COMPONENT(PlayerDirection)

Vec2 PlayerDirection::InputDirection() {
  return GetWorld().Use<Joysticks>().Axes(NameConstants::LeftJoystick);
}

bool PlayerDirection::JumpsByHolding() const {
  // In TwoHand play an upward hold does nothing, while a downward one still raises the shield.
  return DataSceneManager::Instance().settingHandPlay != SettingHandPlay::TwoHand;
}

}  // namespace yard
