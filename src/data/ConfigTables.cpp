/*
 * Loads the game's configuration tables from the resources into one ConfigTables and refuses any
 * that came out empty. Load goes through the tables one by one, and the first empty list ends it
 * with a ContentError, so a caller never receives a partly filled set. PriceTable then picks the
 * price list for a type of item.
 */
#include "data/ConfigTables.h"

#include "data/import/Configs.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"

namespace yard {
namespace {

template <class T>
constexpr bool kIsList = false;
// Picks out the vectors, so that RequireRows asks no other kind of field whether it is empty.
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

/// Every table that the game reads holds rows: one that has none has lost them.
template <class Table>
void RequireRows(const Table& table, std::string_view name) {
  // A table with two lists needs rows in both. Lists nested inside a row are not looked at.
  ForEachField(table, [&](std::string_view /*field*/, const auto& value) {
    // `value` is a const reference, which would not match the vector specialisation until
    // stripped.
    if constexpr (kIsList<std::remove_cvref_t<decltype(value)>>) {
      if (value.empty()) {
        throw ContentError("{} has no rows", Resources::JsonFile(Table::kFolder, name));
      }
    }
  });
}

}  // namespace

ConfigTables ConfigTables::Load(Resources& resources) {
  ConfigTables tables;
  // The row format follows from the type of the member passed in, so each member must be paired
  // with the name of its own file.
  const auto load = [&]<class Table>(Table& table, std::string_view name) {
    table = resources.Load<Table>(name);
    RequireRows(table, name);
  };
  // A table added to ConfigTables needs its own line here, or it stays as constructed and its rows
  // are not checked.
  load(tables.configWeaponStats, Configs::kWeaponStats);
  load(tables.configCharacterPrice, Configs::kCharacterPrice);
  load(tables.configWeaponPrice, Configs::kWeaponPrice);
  load(tables.configPetPrice, Configs::kPetPrice);
  load(tables.configWingPrice, Configs::kWingPrice);
  load(tables.configCharacterSkin, Configs::kCharacterSkin);
  load(tables.configPet, Configs::kPet);
  load(tables.configRewardProgress, Configs::kRewardProgress);
  load(tables.configDailyReward, Configs::kDailyReward);
  load(tables.configCurrencyIcon, Configs::kCurrencyIcon);
  load(tables.configRewardTutorial, Configs::kRewardTutorial);
  load(tables.configStageEnemy, Configs::kStageEnemy);
  load(tables.configStageReward, Configs::kStageReward);
  load(tables.configStageMilestone, Configs::kStageMilestone);
  load(tables.configShop, Configs::kShop);
  load(tables.configSaleOffer, Configs::kSaleOffer);
  load(tables.configName, Configs::kFakeName);
  load(tables.configSpinRate, Configs::kSpinRate);
  load(tables.configSpinRateTier, Configs::kSpinRateTier);
  load(tables.configSpinRewardCount, Configs::kSpinRewardCount);
  load(tables.configSpinRewardTriple, Configs::kSpinRewardTriple);
  load(tables.configRewardRanking, Configs::kRewardRanking);
  load(tables.configSurvivalSpawn, Configs::kSurvivalSpawn);
  return tables;
}

// Money and None have no price table and give null, so callers must test the result. The pointer
// leads into this object and is good only as long as it lives.
const ConfigItemPrice* ConfigTables::PriceTable(ItemType type) const {
  switch (type) {
    case ItemType::Character:
      return &configCharacterPrice;
    case ItemType::Weapon:
      return &configWeaponPrice;
    case ItemType::Pet:
      return &configPetPrice;
    case ItemType::Wing:
      return &configWingPrice;
    default:
      return nullptr;
  }
}

}  // namespace yard
