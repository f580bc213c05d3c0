/*
 * Turns a pack into what the player receives. BuyPack branches on the special kind: an ordinary
 * pack hands its lines to GrantAndShow, while a special one changes the user data first and then
 * shows a message and saves. Ad packs go through CompleteAdPack instead, once the count for their
 * main item has reached the number that GetNumberVideo reads from its price row.
 */
#include "screens/shop/PackGrants.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/GameManager.h"
#include "localization/Localization.h"
#include "screens/kit/PriceRow.h"
#include "screens/reward/Grants.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

void BuyPackNormal(const PackShopData& pack) {
  std::vector<BaseItem> items;
  for (const ItemShopData& line : pack.itemShopDatas) {
    // A line of None gives nothing, though it ends what the card shows.
    if (line.item.itemType != ItemType::None) items.push_back(line.item);
  }
  GrantAndShow(std::move(items));
}

void ShowPopupRewardSpecial(const PackShopData& pack, std::string_view messageKey) {
  const std::string name = "<color=yellow>" + Localized(pack.name) + "</color>";
  // The translated message is the format string, known only at run time, and the coloured pack
  // name fills its placeholder. A malformed translation makes fmt throw.
  UIController::Instance().ShowRewardPopup(
      {.message = fmt::format(fmt::runtime(Localized(messageKey)), name)});
  // The callers set their flags and add their items before this point, so the one save covers them
  // all.
  GameManager::Instance().SaveUserData();
}

// Adds one of every row in the table, under the table's own item type.
void AddEveryItem(const ConfigItemPrice& table) {
  for (const ItemConfig& row : table.itemConfigs) {
    GameManager::Instance().AddItem(table.type, row.id, 1);
  }
}

void UnlockAllHero(GameManager& game) {
  AddEveryItem(game.configCharacterPrice);
  game.userData.isUnlockAllCharacter = true;
}

void UnlockAllWeapon(GameManager& game) {
  AddEveryItem(game.configWeaponPrice);
  game.userData.isUnlockAllWeapon = true;
}

}  // namespace

void BuyPack(const PackShopData& pack) {
  GameManager& game = GameManager::Instance();
  switch (pack.packSpecial) {
    case PackSpecial::None:
      return BuyPackNormal(pack);
    case PackSpecial::NoAds:
      game.userData.isRemoveAds = true;
      return ShowPopupRewardSpecial(pack, "remove_banner_and_interstitial_ads");
    case PackSpecial::UnlockAllCharacter:
      UnlockAllHero(game);
      return ShowPopupRewardSpecial(pack, "buy_all_character");
    case PackSpecial::UnlockAllWeapon:
      UnlockAllWeapon(game);
      return ShowPopupRewardSpecial(pack, "buy_all_weapon");
    case PackSpecial::UnlockAllCharacterAndWeapon:
      UnlockAllHero(game);
      UnlockAllWeapon(game);
      game.userData.isRemoveAds = true;
      return ShowPopupRewardSpecial(pack, "buy_unlock_all_character_and_weapon");
  }
  // Every case above returns, so this is reached only by a value that matches none of them.
  throw std::out_of_range("packSpecial: there is no such kind of pack");
}

int GetNumberVideo(const PackShopData& pack) { return PriceRow(pack.MainItem()).numberVideos; }

int GetNumberVideoWatched(const PackShopData& pack) {
  // The count is kept by item type and id, not by pack, so two packs with the same main item share
  // their progress.
  const BaseItem& mainItem = pack.MainItem();
  return GameManager::Instance().GetNumberCountAdsItem(mainItem.itemType, mainItem.itemId);
}

void CompleteAdPack(const PackShopData& pack) {
  // The contents are granted before the redraw, which may change the main item of the very pack
  // passed in.
  BuyPackNormal(pack);
  GameManager& game = GameManager::Instance();
  // A false result means no item was left to draw, and only then does the pack's own count go up.
  if (!game.RandomItemShopConfig(pack.id)) game.AddCountAdsPackShop(pack.id);
}

}  // namespace yard
