/*
 * Turns a money item into the event that animates its currency: gold posts AnimateCoin, gems post
 * AnimateGem, and another id throws with nothing posted.
 */
#include "screens/reward/Money.h"

#include <stdexcept>

#include "core/events/EventDispatcherExtension.h"

namespace yard {

void AnnounceMoney(Component& sender, const BaseItem& money) {
  switch (static_cast<MoneyType>(money.itemId)) {
    case MoneyType::Gold:
      return PostEvent(sender, EventID::AnimateCoin, money.number);
    case MoneyType::Gem:
      return PostEvent(sender, EventID::AnimateGem, money.number);
    default:
      throw std::out_of_range("itemId: neither gold nor gems");
  }
}

}  // namespace yard
