/*
 * Ties each event to the one C++ type that its value may have, and throws std::invalid_argument
 * when a caller names another. Types must match exactly, without conversion: a plain int for
 * AnimateCoin, which carries int64_t, is refused.
 */
#include "core/events/EventID.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/Singletons.h"
#include "core/events/EndGameProperties.h"
#include "core/events/ItemInventoryData.h"

namespace yard {
namespace {

const std::type_info& ValueTypeOf(EventID eventID) {
  switch (eventID) {
    case EventID::ChooseItem:
    case EventID::BuyItem:
      return typeid(ItemInventoryData);
    case EventID::ChangeHero:
    case EventID::ChangeWeapon:
    case EventID::ChangeWing:
    case EventID::ChangePet:
    case EventID::ClaimRewardLogin:
    case EventID::TryWeapon:
      return typeid(int);
    case EventID::EndGame:
      return typeid(EndGameProperties);
    case EventID::FinishRound:
      return typeid(bool);
    case EventID::PlayerRegenHealth:
    case EventID::EnemyRegenHealth:
      return typeid(float);
    case EventID::AnimateCoin:
    case EventID::AnimateGem:
      return typeid(int64_t);
    // Events without a case carry no value. A new event that has one needs a case above, or
    // posting it with that value throws.
    default:
      return typeid(void);
  }
}

}  // namespace

void CheckValueType(EventID eventID, const std::type_info& type) {
  const std::type_info& carried = ValueTypeOf(eventID);
  if (type == carried) return;
  throw std::invalid_argument(fmt::format("event {} carries {}, not {}", static_cast<int>(eventID),
                                          ClassName(carried), ClassName(type)));
}

}  // namespace yard
