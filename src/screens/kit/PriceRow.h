#pragma once

#include "data/tables/ConfigItemPrice.h"

namespace yard {

/// The row of a character, weapon, pet or wing in its price table. Throws for anything else.
const ItemConfig& PriceRow(ItemType type, int id);
inline const ItemConfig& PriceRow(const BaseItem& item) {
  return PriceRow(item.itemType, item.itemId);
}

}  // namespace yard
