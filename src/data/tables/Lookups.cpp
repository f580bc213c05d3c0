/*
 * Linear searches behind the lookup methods of several tables. Those by id share one template that
 * answers null on a miss, while both `MainItem` overloads share another that throws. The results
 * point into the tables' own vectors, so they must not be kept across a reload.
 */
#include <algorithm>
#include <stdexcept>

#include "data/tables/ConfigCharacterSkin.h"
#include "data/tables/ConfigItemPrice.h"
#include "data/tables/ConfigShop.h"
#include "data/tables/ConfigWeaponStats.h"

namespace yard {
namespace {

template <class Record>
const Record* FirstWithId(const std::vector<Record>& records, int id) {
  // Compares ids instead of indexing with them, so a negative id is simply a miss and the first of
  // two duplicates wins.
  const auto found = std::ranges::find(records, id, &Record::id);
  return found == records.end() ? nullptr : &*found;
}

// `Pack` is deduced with its constness, so one body serves both overloads.
template <class Pack>
auto& MainItemOf(Pack& pack) {
  const auto line = std::ranges::find(pack.itemShopDatas, true, &ItemShopData::isMain);
  if (line == pack.itemShopDatas.end()) {
    throw std::logic_error("The pack " + pack.name + " has no main item");
  }
  return line->item;
}

}  // namespace

const ItemConfig* ConfigItemPrice::Find(int id) const { return FirstWithId(itemConfigs, id); }

const CharacterSkin* ConfigCharacterSkin::Find(int id) const {
  return FirstWithId(characterSkins, id);
}

const WeaponStats* ConfigWeaponStats::GetWeaponStats(int id) const {
  return FirstWithId(listWeaponStats, id);
}

const BaseItem& PackShopData::MainItem() const { return MainItemOf(*this); }

BaseItem& PackShopData::MainItem() { return MainItemOf(*this); }

}  // namespace yard
