/*
 * Holds the fixed strings that identify the tables and the folder for their prepared form. The
 * names are needed beside the types because one type can serve several tables: ConfigTables keeps
 * four price tables as ConfigItemPrice and two others as ConfigShop. As a name stands for both a
 * source and an asset, changing one here means renaming both.
 */
#pragma once

#include <string_view>

#include "data/tables/ConfigTable.h"

namespace yard {

/// Where prepared tables are written, under the content folder.
struct AssetFolderPath {
  // Taken from ConfigTable and not spelled again, so the two cannot drift apart.
  static constexpr std::string_view kFolderResourceConfig = ConfigTable::kFolder;
};

/// The names of the tables: those of their sources and of their prepared assets.
struct Configs {
  static constexpr std::string_view kWeaponStats = "ConfigWeaponStats";
  static constexpr std::string_view kWeaponPrice = "ConfigWeaponPrice";
  static constexpr std::string_view kPetPrice = "ConfigPetPrice";
  static constexpr std::string_view kCharacterPrice = "ConfigCharacterPrice";
  static constexpr std::string_view kWingPrice = "ConfigWingPrice";
  static constexpr std::string_view kRewardProgress = "ConfigRewardProgress";
  static constexpr std::string_view kDailyReward = "ConfigDailyReward";
  static constexpr std::string_view kRewardTutorial = "ConfigRewardTutorial";
  static constexpr std::string_view kStageEnemy = "ConfigStageEnemy";
  static constexpr std::string_view kStageReward = "ConfigStageReward";
  static constexpr std::string_view kStageMilestone = "ConfigStageMilestone";
  static constexpr std::string_view kShop = "ConfigShop";
  // This string cannot be derived from a type's name: the type that holds the FakeName rows is
  // ConfigName.
  static constexpr std::string_view kFakeName = "ConfigFakeName";
  static constexpr std::string_view kSpinRate = "ConfigSpinRate";
  static constexpr std::string_view kSpinRateTier = "ConfigSpinRateTier";
  static constexpr std::string_view kSpinRewardCount = "ConfigSpinRewardCount";
  static constexpr std::string_view kSpinRewardTriple = "ConfigSpinRewardTriple";
  static constexpr std::string_view kRewardRanking = "ConfigRewardRanking";
  static constexpr std::string_view kSurvivalSpawn = "ConfigSurvivalSpawn";
  // ConfigTables stores the sale offers in a ConfigShop, the type it also uses for the shop, so
  // the layout of the rows is shared and a change to it affects both.
  static constexpr std::string_view kSaleOffer = "ConfigSaleOffer";
  static constexpr std::string_view kCharacterSkin = "ConfigCharacterSkin";
  static constexpr std::string_view kPet = "ConfigPet";
  static constexpr std::string_view kCurrencyIcon = "ConfigCurrencyIcon";
};

}  // namespace yard
