#pragma once

#include "data/BaseItem.h"

namespace yard {

class Component;

constexpr BaseItem MoneyItem(MoneyType type, int64_t number) {
  return {ItemType::Money, static_cast<int>(type), number};
}

/// Sends coins or gems flying to the top bar. Call it before the grant: the bar counts up from the
/// balance that it finds. Throws for any other currency.
void AnnounceMoney(Component& sender, const BaseItem& money);

}  // namespace yard
