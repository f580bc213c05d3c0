#pragma once

#include <cstdint>

#include "engine/base/Describe.h"

namespace yard {

// Saves hold these by number.
enum class ItemType : int32_t { None = -1, Character, Weapon, Pet, Wing, Money };
BOOST_DESCRIBE_ENUM(ItemType, None, Character, Weapon, Pet, Wing, Money)

enum class MoneyType : int32_t { None = -1, Gold, Gem };
BOOST_DESCRIBE_ENUM(MoneyType, None, Gold, Gem)

/// One item or amount: the unit of everything that is owned, granted or sold.
struct BaseItem {
  ItemType itemType = ItemType::Character;
  /// For money, the value of a `MoneyType`.
  int32_t itemId = 0;
  int64_t number = 0;

  bool operator==(const BaseItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(BaseItem, (), (itemType, itemId, number))

}  // namespace yard
