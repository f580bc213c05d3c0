#include "bake/tables/Expect.h"
#include "bake/tables/TableChecks.h"
#include "core/UtilityGame.h"
#include "core/profile/UserData.h"
#include "data/import/CSVHelper.h"

namespace yard {
namespace {

constexpr int kAllStars = UtilityGame::MaxStage * StageData::kMostStars;
/// Every survival map has this many. Enemies of a further row would never come, nor the round end.
constexpr size_t kSpawnPoints = 4;
/// As an id: none, or one drawn at random.
constexpr int kUnset = -1;

void ExpectEveryStage(const CsvRows& rows) {
  ExpectCount(rows, "id", UtilityGame::MaxStage);
  ExpectNumbered(rows, "id", 1);
}

}  // namespace

void CheckStageEnemy(const CsvRows& rows, const Catalog& catalog) {
  ExpectEveryStage(rows);
  for (const CsvRow& row : rows) {
    catalog.ExpectId(row, "weapon_id", ItemType::Weapon, kUnset);
    catalog.ExpectId(row, "pet_id", ItemType::Pet, kUnset);
    catalog.ExpectId(row, "wing_id", ItemType::Wing, kUnset);
    // The story map shows a boss's portrait, so a boss cannot be drawn at random.
    const bool isBoss = row.Bool("is_boss") || row.Bool("is_mini_boss");
    catalog.ExpectId(row, "character_skin_id", ItemType::Character, isBoss ? 0 : kUnset);
  }
}

void CheckStageReward(const CsvRows& rows, const Catalog& /*catalog*/) {
  ExpectEveryStage(rows);
  for (const CsvRow& row : rows) ExpectWithin(row, "number_gold_win", 1);
}

void CheckStageMilestone(const CsvRows& rows, const Catalog& catalog) {
  const CsvRows heads = GroupHeads(rows, "id");
  ExpectNumbered(heads, "id");
  int starsBefore = 0;
  for (const CsvRow& head : heads) {
    ExpectWithin(head, "number_star", starsBefore + 1, kAllStars);
    starsBefore = head.Int("number_star");
  }
  for (const CsvRow& row : rows) catalog.ExpectItem(row, "item_type", "item_id");
}

void CheckSurvivalSpawn(const CsvRows& rows, const Catalog& catalog) {
  for (const CsvRow& row : rows) {
    ExpectWithin(row, "number_enemy", 0);
    ExpectNotNegative(row, "time_delay");
  }
  ExpectNumbered(GroupHeads(rows, "map_id"), "map_id");
  for (const CsvRows& points : CSVHelper::GetListGroupCSV(rows, "map_id")) {
    ExpectCount(points, "spawn_point_id", kSpawnPoints);
    const CsvRow& head = points.front();
    const auto& layout = catalog.tables.configSurvivalSpawn.spawnSurvivalDatas[head.Int("map_id")];
    Expect(layout.allEnemy > 0, head, "number_enemy", "the layout has no enemies");
  }
}

}  // namespace yard
