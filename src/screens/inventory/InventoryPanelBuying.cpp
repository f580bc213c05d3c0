/*
 * Sells the chosen item for gold, gems or watched ads. The gold and gem buttons check the balance
 * and go through Pay, ads are counted by CountAd, and both paths end in Unlock, which grants the
 * item, announces it and has it stored in the loadout. Each path then calls UpdateStateButton, so
 * the buttons and prices follow the new state.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "screens/inventory/InventoryPanel.h"
#include "screens/inventory/Loadout.h"
#include "screens/kit/WatchAd.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

std::string PriceText(int cost, bool isAffordable) {
  return fmt::format("<color={}> {} </color>", isAffordable ? "#fff" : "#DB8484", cost);
}

RewardFor AdPurpose(ItemType type) {
  switch (type) {
    case ItemType::Character:
      return RewardFor::WatchAdsClaimHero;
    case ItemType::Weapon:
      return RewardFor::WatchAdsClaimWeapon;
    case ItemType::Pet:
      return RewardFor::WatchAdsClaimPet;
    case ItemType::Wing:
      return RewardFor::WatchAdsClaimWing;
    default:
      throw std::out_of_range("type: nothing of this type is unlocked by ads");
  }
}

}  // namespace

// False while no item is chosen, so Pay is not reached then.
bool InventoryPanel::IsEnoughGold() const {
  return currentItemInventoryData &&
         GameManager::Instance().GetResourceGold() >= currentItemInventoryData->costGold;
}

bool InventoryPanel::IsEnoughGem() const {
  return currentItemInventoryData &&
         GameManager::Instance().GetResourceGem() >= currentItemInventoryData->costGem;
}

void InventoryPanel::UpdateStateButton() const {
  if (!currentItemInventoryData) return;
  const ItemInventoryData& item = *currentItemInventoryData;
  const GameManager& game = GameManager::Instance();
  const bool isOwned = game.IsOwnerItem(item.type, item.id);
  tagOwned->SetActive(isOwned);
  // A price of 0 means that the item is not offered that way, so its button stays hidden.
  buttonBuyGold->GetObject().SetActive(!isOwned && item.costGold > 0);
  buttonBuyGem->GetObject().SetActive(!isOwned && item.costGem > 0);
  buttonBuyAds->GetObject().SetActive(!isOwned && item.numberVideos > 0);
  textCostGold->text = PriceText(item.costGold, IsEnoughGold());
  textCostGem->text = PriceText(item.costGem, IsEnoughGem());
  textCostVideo->text =
      fmt::format("{}/{}", game.GetNumberCountAdsItem(item.type, item.id), item.numberVideos);
}

void InventoryPanel::BuyGold() {
  if (IsEnoughGold()) Pay(MoneyType::Gold, &ItemInventoryData::costGold);
}

void InventoryPanel::BuyGem() {
  if (IsEnoughGem()) return Pay(MoneyType::Gem, &ItemInventoryData::costGem);
  UIController::Instance().ShowShopWindow(GameManager::Instance().configShop);
}

// The member pointer picks the price that matches the currency. The callers have already compared
// it with the balance.
void InventoryPanel::Pay(MoneyType money, int ItemInventoryData::*cost) {
  if (!currentItemInventoryData) return;
  const ItemInventoryData& item = *currentItemInventoryData;
  GameManager::Instance().SubItem(ItemType::Money, static_cast<int>(money), item.*cost);
  Unlock(item);
  UpdateStateButton();
}

void InventoryPanel::BuyAds() {
  if (!currentItemInventoryData) return;
  const ItemInventoryData& item = *currentItemInventoryData;
  // The item is captured by value, because the player may choose another one before the ad ends.
  WatchAd(AdPurpose(item.type), [this, item] { CountAd(item); });
}

void InventoryPanel::CountAd(const ItemInventoryData& item) {
  GameManager& game = GameManager::Instance();
  game.AddCountAdsItem(item.type, item.id);
  // With three videos needed, a count of 2 leaves the item locked and a count of 3 unlocks it.
  if (game.GetNumberCountAdsItem(item.type, item.id) >= item.numberVideos) Unlock(item);
  UpdateStateButton();
}

void InventoryPanel::Unlock(const ItemInventoryData& item) {
  // Ownership comes first: tiles look it up when BuyItem arrives, and SetSelectedItem ignores an
  // item that is not owned.
  GameManager::Instance().AddItem(item.type, item.id, 1);
  PostEvent(*this, EventID::BuyItem, item);
  SetSelectedItem(item);
}

}  // namespace yard
