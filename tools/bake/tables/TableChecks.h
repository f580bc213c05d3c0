#pragma once

#include <string_view>

#include "bake/tables/TextSource.h"
#include "data/ConfigTables.h"
#include "data/import/CsvRow.h"

// What the game takes for granted about each table. A check gets rows that have already been
// imported without a fault, and throws a `CsvError` at the first that breaks a rule.

namespace yard {

/// What a row may refer to: the tables imported before its own, and the texts.
struct Catalog {
  const ConfigTables& tables;
  const TextSource& texts;

  void ExpectTier(const CsvRow& row) const;
  /// An id from `lowest` up to that of the last item of the type.
  void ExpectId(const CsvRow& row, std::string_view column, ItemType type, int lowest = 0) const;
  /// Something that can be granted: a currency or an item of the inventory, in a positive number.
  BaseItem ExpectItem(const CsvRow& row, std::string_view typeColumn,
                      std::string_view idColumn) const;
};

using TableCheck = void(const CsvRows& rows, const Catalog& catalog);

TableCheck CheckCharacterPrice, CheckWeaponPrice, CheckPetPrice, CheckWingPrice, CheckWeaponStats;
TableCheck CheckCharacterSkin, CheckPet, CheckCurrencyIcon, CheckFakeName;
TableCheck CheckShop;
TableCheck CheckDailyReward, CheckRewardProgress, CheckRewardTutorial, CheckRewardRanking;
TableCheck CheckStageEnemy, CheckStageReward, CheckStageMilestone, CheckSurvivalSpawn;
TableCheck CheckSpinRate, CheckSpinRateTier, CheckSpinRewardCount, CheckSpinRewardTriple;

}  // namespace yard
