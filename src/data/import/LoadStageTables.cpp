// The import of the story's stages and of the survival layouts.

#include <cstdint>
#include <utility>

#include "data/import/CSVHelper.h"
#include "data/import/CSVReader.h"
#include "data/import/CsvError.h"
#include "data/tables/ConfigStageEnemy.h"
#include "data/tables/ConfigStageMilestone.h"
#include "data/tables/ConfigStageReward.h"
#include "data/tables/ConfigSurvivalSpawn.h"

namespace yard {
namespace {

// The id and the star count come from the first row, while every row, the first included, adds one
// item. Two rows under one id make one milestone with two items.
StageMilestone ReadMilestone(const CsvRows& group) {
  const CsvRow& first = FirstRow(group, "id");
  return {.id = first.Int("id"),
          .numberStar = first.Int("number_star"),
          .items = BuildEach(group, [](const CsvRow& row) {
            return row.Item("item_type", "item_id", LetterCase::Exact);
          })};
}

// Sums the enemies while collecting the points. The points keep the order of the rows, which
// matters because a map's points are matched with them by position.
SpawnSurvivalData ReadLayout(const CsvRows& group) {
  SpawnSurvivalData layout{.mapId = FirstRow(group, "map_id").Int("map_id")};
  for (const CsvRow& row : group) {
    const SpawnPointData point{.spawnPointId = row.Int("spawn_point_id"),
                               .numberEnemy = row.Int("number_enemy"),
                               .timeDelay = row.Float("time_delay")};
    // Adds in 64 bits and checks before the `int` is touched, since signed overflow would be
    // undefined. With 2147483647 enemies so far, one more gives 2147483648, which does not fit,
    // and the row is refused.
    if (!std::in_range<int>(int64_t{layout.allEnemy} + point.numberEnemy)) {
      throw CsvError(row.line, "number_enemy", "the layout's total is too large");
    }
    layout.allEnemy += point.numberEnemy;
    layout.spawnPointDatas.push_back(point);
  }
  return layout;
}

}  // namespace

void ConfigStageEnemy::LoadConfig(std::string_view source) {
  stageEnemies = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    // The source calls the stage number `id`.
    return StageEnemy{.stage = row.Int("id"),
                      .isMiniBoss = row.Bool("is_mini_boss"),
                      .isBoss = row.Bool("is_boss"),
                      .characterSkinId = row.Int("character_skin_id"),
                      .weaponId = row.Int("weapon_id"),
                      .petId = row.Int("pet_id"),
                      .wingId = row.Int("wing_id")};
  });
}

void ConfigStageReward::LoadConfig(std::string_view source) {
  stageRewards = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    return StageReward{.stage = row.Int("id"), .numberGold = row.Int("number_gold_win")};
  });
}

void ConfigStageMilestone::LoadConfig(std::string_view source) {
  stageMilestones =
      BuildEach(CSVHelper::GetListGroupCSV(CSVReader::Read(source), "id"), ReadMilestone);
}

void ConfigSurvivalSpawn::LoadConfig(std::string_view source) {
  // `ReadLayout` may throw halfway through the maps; the assignment then never happens and the old
  // layouts stay.
  spawnSurvivalDatas =
      BuildEach(CSVHelper::GetListGroupCSV(CSVReader::Read(source), "map_id"), ReadLayout);
}

}  // namespace yard
