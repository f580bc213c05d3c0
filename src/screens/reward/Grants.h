#pragma once

#include <vector>

#include "data/BaseItem.h"

namespace yard {

class Component;

constexpr BaseItem MoneyItem(MoneyType type, int64_t number) {
  return {ItemType::Money, static_cast<int>(type), number};
}

/// Sends coins or gems flying to the top bar. Call it before the grant: the bar counts up from the
/// balance that it finds. Throws for any other currency.
void AnnounceMoney(Component& sender, const BaseItem& money);

/// Adds the items, which saves, and shows them in the reward popup. Mark the claim in the profile
/// first, so that no save holds the reward without it.
void GrantAndShow(std::vector<BaseItem> items);

}  // namespace yard
