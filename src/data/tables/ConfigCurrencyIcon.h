#pragma once

#include <vector>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

struct Sprite;

/// The picture of one currency.
struct CurrencyIcon {
  MoneyType type = MoneyType::None;
  const Sprite* icon = nullptr;
};
BOOST_DESCRIBE_STRUCT(CurrencyIcon, (), (type, icon))

/// Gold, then gems: a money item's id is its position here.
struct ConfigCurrencyIcon : ConfigTable {
  std::vector<CurrencyIcon> currencyIcons;
};
BOOST_DESCRIBE_STRUCT(ConfigCurrencyIcon, (), (currencyIcons))

}  // namespace yard
