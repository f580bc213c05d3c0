#pragma once

#include "engine/base/Describe.h"

namespace yard {

/// A tab lists the `ItemType` of the same number.
BOOST_DEFINE_ENUM_CLASS(TabInventory, Hero, Weapon, Pet, Wing)

/// How the inventory opens.
struct InventoryPanelProperties {
  TabInventory tab = TabInventory::Hero;
  bool isTwoPlayer = false;
};

}  // namespace yard
