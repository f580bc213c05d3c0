/*
 * Draws random items that the player does not own yet, for daily rewards, shop packs and weapon
 * trials. The draws narrow a price table in steps: the rows shown in the inventory, then those not
 * owned, then a random pick. An exhausted list is a normal result, which callers see as an empty
 * optional or a short list.
 */
#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/Helpers.h"
#include "core/SaturatingAdd.h"
#include "core/TableDraws.h"
#include "core/Upcalls.h"
#include "core/UtilityGame.h"

namespace yard {

constexpr int kWeaponsOffered = 3;

std::vector<ItemConfig> GameManager::GetCharacterAvailable() const {
  return ShownItems(configCharacterPrice);
}

std::vector<ItemConfig> GameManager::GetWeaponAvailable() const {
  return ShownItems(configWeaponPrice);
}

std::vector<ItemConfig> GameManager::GetUnowned(ItemType type) const {
  const ConfigItemPrice* table = PriceTable(type);
  // Thrown only for a type without a price table; a type whose items are all owned gives an empty
  // list instead.
  if (!table) throw std::out_of_range("type: nothing of this type can be drawn");
  std::vector<ItemConfig> rows = ShownItems(*table);
  std::erase_if(rows, [&](const ItemConfig& row) { return IsOwnerItem(type, row.id); });
  return rows;
}

std::optional<BaseItem> GameManager::GetRandomItem(ItemType type) const {
  const std::vector<ItemConfig> candidates = GetUnowned(type);
  if (candidates.empty()) return std::nullopt;
  return BaseItem{type, GetRandom().Pick(candidates).id, 1};
}

bool GameManager::RandomItemShopConfig(int packId) {
  std::vector<PackShopData>& packs = configShop.packShopDatas;
  const auto pack = std::ranges::find(packs, packId, &PackShopData::id);
  if (pack == packs.end()) return false;
  BaseItem& mainItem = pack->MainItem();
  const std::optional<BaseItem> drawn = GetRandomItem(mainItem.itemType);
  // Replaces the item in configShop itself. When nothing is left to draw, the pack keeps its item
  // and the caller gets false.
  if (drawn) mainItem = *drawn;
  return drawn.has_value();
}

std::vector<ItemConfig> GameManager::GetRandomTryWeapon() const {
  return Helpers::GetRandomElements(GetUnowned(ItemType::Weapon), kWeaponsOffered);
}

void GameManager::CheckShowTryWeapon() {
  if (!userData.isPlayTutorial) return;
  // Tested before the count goes up, so a count of 0 already brings an offer.
  if (userData.countPlay % UtilityGame::CountTryWeapon == 0) {
    const std::vector<ItemConfig> weapons = GetRandomTryWeapon();
    auto* offer = GetWorld().Find<TryWeaponOffer>();
    // With fewer than three unowned weapons no offer is shown, yet the play below still counts.
    if (offer && weapons.size() == kWeaponsOffered) offer->ShowTryWeapon(weapons);
  }
  SaturatingAdd(userData.countPlay, 1);
  SaveUserData();
}

}  // namespace yard
