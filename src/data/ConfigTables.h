#pragma once

#include "data/tables/ConfigCharacterSkin.h"
#include "data/tables/ConfigCurrencyIcon.h"
#include "data/tables/ConfigDailyReward.h"
#include "data/tables/ConfigItemPrice.h"
#include "data/tables/ConfigName.h"
#include "data/tables/ConfigPet.h"
#include "data/tables/ConfigRewardProgress.h"
#include "data/tables/ConfigRewardRanking.h"
#include "data/tables/ConfigRewardTutorial.h"
#include "data/tables/ConfigShop.h"
#include "data/tables/ConfigSpinRate.h"
#include "data/tables/ConfigSpinRateTier.h"
#include "data/tables/ConfigSpinRewardCount.h"
#include "data/tables/ConfigSpinRewardTriple.h"
#include "data/tables/ConfigStageEnemy.h"
#include "data/tables/ConfigStageMilestone.h"
#include "data/tables/ConfigStageReward.h"
#include "data/tables/ConfigSurvivalSpawn.h"
#include "data/tables/ConfigWeaponStats.h"

namespace yard {

class Resources;

/// One copy of every table. Changing a row here never reaches the stored table.
struct ConfigTables {
  ConfigWeaponStats configWeaponStats;
  ConfigItemPrice configCharacterPrice;
  ConfigItemPrice configWeaponPrice;
  ConfigItemPrice configPetPrice;
  ConfigItemPrice configWingPrice;
  ConfigCharacterSkin configCharacterSkin;
  ConfigPet configPet;
  ConfigRewardProgress configRewardProgress;
  ConfigDailyReward configDailyReward;
  ConfigCurrencyIcon configCurrencyIcon;
  ConfigRewardTutorial configRewardTutorial;
  ConfigStageEnemy configStageEnemy;
  ConfigStageReward configStageReward;
  ConfigStageMilestone configStageMilestone;
  ConfigShop configShop;
  ConfigShop configSaleOffer;
  ConfigName configName;
  ConfigSpinRate configSpinRate;
  ConfigSpinRateTier configSpinRateTier;
  ConfigSpinRewardCount configSpinRewardCount;
  ConfigSpinRewardTriple configSpinRewardTriple;
  ConfigRewardRanking configRewardRanking;
  ConfigSurvivalSpawn configSurvivalSpawn;

  /// Throws a ContentError naming the first table that does not load, or that has no rows.
  static ConfigTables Load(Resources& resources);

  /// The prices of characters, weapons, pets or wings; null for any other type.
  const ConfigItemPrice* PriceTable(ItemType type) const;
};

}  // namespace yard
