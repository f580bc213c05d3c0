/*
 * Reads and changes what the player owns, money included, as entries of a type, an id and a
 * number. Additions and subtractions go through GetOwnerUserItem, which creates a missing entry
 * with 0, and end in a save. Gold and gems are also logged for analytics and announced by an
 * event, after the balance has changed and before it is saved. Ownership tests only look entries
 * up and never create them.
 */
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/SaturatingAdd.h"
#include "core/Upcalls.h"
#include "core/events/EventDispatcherExtension.h"

namespace yard {
namespace {

/// How a change of one kind of money is made known.
struct Currency {
  std::string_view name;
  EventID changed;
};

/// None for what changes unannounced. Throws for money that does not exist.
std::optional<Currency> CurrencyOf(ItemType type, int id) {
  // Only money is announced, so other types never have their id checked here.
  if (type != ItemType::Money) return std::nullopt;
  switch (static_cast<MoneyType>(id)) {
    case MoneyType::None:
      return std::nullopt;
    case MoneyType::Gold:
      return Currency{"Gold", EventID::ChangeGold};
    case MoneyType::Gem:
      return Currency{"Gem", EventID::ChangeGem};
  }
  throw std::out_of_range(fmt::format("id: there is no money {}", id));
}

// `log` picks the earn or the spend method. The event is posted even when no analytics are
// provided.
void Announce(Component& sender, const Currency& currency, int64_t amount,
              void (CurrencyAnalytics::*log)(int32_t, std::string_view)) {
  if (auto* analytics = sender.GetWorld().Find<CurrencyAnalytics>()) {
    (analytics->*log)(static_cast<int32_t>(amount), currency.name);
  }
  PostEvent(sender, currency.changed);
}

}  // namespace

BaseItem& GameManager::GetOwnerUserItem(ItemType type, int id) {
  std::vector<BaseItem>* items = userData.GetItemsByType(type);
  if (!items) throw std::out_of_range("type: nothing of this type can be owned");
  const auto found = std::ranges::find(*items, id, &BaseItem::itemId);
  if (found != items->end()) return *found;
  // Growing the list can move its entries, so a reference returned earlier must not be used after
  // a call that may add one.
  items->push_back({type, id, 0});
  SaveUserData();
  return items->back();
}

int64_t GameManager::GetResourceGold() {
  return GetOwnerUserItem(ItemType::Money, static_cast<int>(MoneyType::Gold)).number;
}

int64_t GameManager::GetResourceGem() {
  return GetOwnerUserItem(ItemType::Money, static_cast<int>(MoneyType::Gem)).number;
}

void GameManager::AddItem(ItemType type, int id, int64_t number) {
  // Comes first so that an unknown money id throws before GetOwnerUserItem can add and save an
  // entry for it.
  const std::optional<Currency> currency = CurrencyOf(type, id);
  SaturatingAdd(GetOwnerUserItem(type, id).number, number);
  if (currency) Announce(*this, *currency, number, &CurrencyAnalytics::LogEarnCurrency);
  SaveUserData();
}

void GameManager::SubItem(ItemType type, int id, int64_t number) {
  const std::optional<Currency> currency = CurrencyOf(type, id);
  BaseItem& entry = GetOwnerUserItem(type, id);
  // Too little changes nothing and announces nothing: with 50 held, taking 80 leaves 50. The
  // caller is not told.
  if (entry.number < number) return;
  SaturatingSubtract(entry.number, number);
  if (currency) Announce(*this, *currency, number, &CurrencyAnalytics::LogSpendCurrency);
  SaveUserData();
}

// The number is not looked at: an entry that GetOwnerUserItem has just added with 0 makes its item
// owned. Money never counts as owned.
bool GameManager::IsOwnerItem(ItemType type, int id) const {
  const std::vector<BaseItem>* items = userData.GetItemsByType(type);
  if (!items || type == ItemType::Money) return false;
  return std::ranges::any_of(
      *items, [&](const BaseItem& item) { return item.itemType == type && item.itemId == id; });
}

size_t GameManager::CountOwnerItemsListed(ItemType type) const {
  // Both pointers are used unchecked, so the type must have a price table as well as an owned
  // list. Owned ids that the table does not hold are left out.
  const ConfigItemPrice& table = *PriceTable(type);
  return static_cast<size_t>(std::ranges::count_if(
      *userData.GetItemsByType(type),
      [&](const BaseItem& item) { return table.Find(item.itemId) != nullptr; }));
}

}  // namespace yard
