/*
 * Pays out rewards: money can be announced by an event that starts its animation, and a list of
 * items can be granted and shown in one call.
 */
#include "screens/reward/Grants.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "screens/router/UIController.h"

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

void GrantAndShow(std::vector<BaseItem> items) {
  for (const BaseItem& item : items) GameManager::Instance().AddItem(item);
  // The list is moved only here, after the loop has read it.
  UIController::Instance().ShowRewardPopup({.items = std::move(items)});
}

}  // namespace yard
