/*
 * Ties each wearable item type to the profile field that stores it and the event that announces
 * it. Saving writes the field and previewing only posts the event, so an item can be shown without
 * being stored.
 */
#include "screens/inventory/Loadout.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/ItemInventoryData.h"

namespace yard {
namespace {

/// The place of one type of item in player one's loadout.
struct Slot {
  ItemType type;
  int UserData::*selectedId;
  EventID changed;
};

// A new wearable type needs a row here, or SlotOf throws for it.
constexpr std::array kSlots{
    Slot{ItemType::Character, &UserData::heroSelectedId, EventID::ChangeHero},
    Slot{ItemType::Weapon, &UserData::weaponSelectedId, EventID::ChangeWeapon},
    Slot{ItemType::Pet, &UserData::petSelectedId, EventID::ChangePet},
    Slot{ItemType::Wing, &UserData::wingSelectedId, EventID::ChangeWing},
};

const Slot& SlotOf(ItemType type) {
  const auto* slot = std::ranges::find(kSlots, type, &Slot::type);
  if (slot == kSlots.end()) throw std::out_of_range("type: nothing of this type can be worn");
  return *slot;
}

}  // namespace

void SetSelectedItem(const ItemInventoryData& item) {
  GameManager& game = GameManager::Instance();
  // Tiles call this for locked items and while player two is edited as well, and both cases end
  // here without a save.
  if (game.playerSelectedId != 1 || !game.IsOwnerItem(item.type, item.id)) return;
  game.userData.*SlotOf(item.type).selectedId = item.id;
  game.SaveUserData();
}

void PreviewItem(Component& sender, ItemType type, int id) {
  PostEvent(sender, SlotOf(type).changed, id);
}

void PreviewSavedLoadout(Component& sender) {
  const UserData& profile = GameManager::Instance().userData;
  for (const Slot& slot : kSlots) PostEvent(sender, slot.changed, profile.*slot.selectedId);
}

}  // namespace yard
