// The import of the login, progress, first-visit and ranking rewards.

#include "data/import/CSVHelper.h"
#include "data/import/CSVReader.h"
#include "data/tables/ConfigDailyReward.h"
#include "data/tables/ConfigRewardProgress.h"
#include "data/tables/ConfigRewardRanking.h"
#include "data/tables/ConfigRewardTutorial.h"

namespace yard {
namespace {

// The login, progress and first-visit tables all read their item through this, so their sources
// must share these two column names.
BaseItem ReadReward(const CsvRow& row) { return row.Item("type", "item_id", LetterCase::Any); }

RewardRanking ReadRankReward(const CsvRow& row) {
  return {.id = row.Int("id"),
          .gold = row.Int("gold"),
          .gem = row.Int("gem"),
          .type = row.Enum<ItemType>("item_type")};
}

// The leaderboard comes from the group's first row alone, but that row is also a ranking like the
// others: a group of three rows gives three rewards.
RewardRankingType ReadBoard(const CsvRows& group) {
  return {.rankType = FirstRow(group, "type").Enum<RankType>("type"),
          .rewardRankings = BuildEach(group, ReadRankReward)};
}

}  // namespace

void ConfigDailyReward::LoadConfig(std::string_view source) {
  // The whole list is built before it is assigned, so a row that throws leaves the earlier rewards
  // in place.
  rewardDailies = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    // `icon` has no column and is left null by every load.
    return RewardDaily{.id = row.Int("id"), .item = ReadReward(row)};
  });
}

void ConfigRewardProgress::LoadConfig(std::string_view source) {
  rewardProgresses = BuildEach(CSVReader::Read(source), [](const CsvRow& row) {
    return RewardProgress{.id = row.Int("id"),
                          .item = ReadReward(row),
                          .isWatchAds = row.Bool("is_watch_ads"),
                          .cooldown = row.Int("cooldown")};
  });
}

void ConfigRewardTutorial::LoadConfig(std::string_view source) {
  // Only the first row counts; later ones are ignored.
  item = ReadReward(FirstRow(CSVReader::Read(source), "type"));
}

void ConfigRewardRanking::LoadConfig(std::string_view source) {
  rewardRankingTypes =
      BuildEach(CSVHelper::GetListGroupCSV(CSVReader::Read(source), "type"), ReadBoard);
}

}  // namespace yard
