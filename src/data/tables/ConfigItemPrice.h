#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

struct Sprite;

/// A character, weapon, pet or wing on offer. A price of 0 means it is not sold that way.
struct ItemConfig {
  int id = 0;
  std::string name;
  int costGold = 0;
  int costGem = 0;
  int numberVideos = 0;
  const Sprite* avatar = nullptr;
  int tier = 0;
  /// Hidden from the inventory and left out of random draws.
  bool isDisableInventory = false;
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (),
                      (id, name, costGold, costGem, numberVideos, avatar, tier, isDisableInventory))

/// All items of one kind. Ids equal positions.
struct ConfigItemPrice : ConfigTable {
  ItemType type = ItemType::None;
  std::vector<ItemConfig> itemConfigs;

  /// Null for an id without a row.
  const ItemConfig* Find(int id) const;
  /// Keeps `type`.
  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigItemPrice, (), (type, itemConfigs))

}  // namespace yard
