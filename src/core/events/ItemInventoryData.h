#pragma once

#include <string>

#include "data/BaseItem.h"

namespace yard {

struct Sprite;

/// What one cell of the inventory shows: the value of the `ChooseItem` and `BuyItem` events.
struct ItemInventoryData {
  int id = 0;
  std::string name;
  ItemType type = ItemType::Character;
  int costGold = 0;
  int costGem = 0;
  int numberVideos = 0;
  int tier = 0;
  const Sprite* avatar = nullptr;
};

}  // namespace yard
