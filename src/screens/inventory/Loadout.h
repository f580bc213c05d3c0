#pragma once

#include "data/BaseItem.h"

// How the inventory dresses the fighters. A type that cannot be worn throws.

namespace yard {

class Component;
struct ItemInventoryData;

/// Stores the item in player one's loadout, if it is owned and player one is being edited. Player
/// two's loadout is stored by that player's preview.
void SetSelectedItem(const ItemInventoryData& item);

/// Has the edited player's preview show the item, owned or not.
void PreviewItem(Component& sender, ItemType type, int id);

/// Puts player one's saved loadout back on the preview.
void PreviewSavedLoadout(Component& sender);

}  // namespace yard
