#pragma once

#include <string_view>
#include <vector>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// A leaderboard; `Global` is that of the story.
enum class RankType { Global, Survival };
BOOST_DESCRIBE_ENUM(RankType, Global, Survival)

/// What reaching rank `id` + 1 or better pays.
struct RewardRanking {
  int id = 0;
  int gold = 0;
  int gem = 0;
  /// The kind of one random unowned item that comes with the money.
  ItemType type = ItemType::None;
};
BOOST_DESCRIBE_STRUCT(RewardRanking, (), (id, gold, gem, type))

/// The rewards of one leaderboard.
struct RewardRankingType {
  RankType rankType = RankType::Global;
  std::vector<RewardRanking> rewardRankings;
};
BOOST_DESCRIBE_STRUCT(RewardRankingType, (), (rankType, rewardRankings))

/// The rewards of both leaderboards.
struct ConfigRewardRanking : ConfigTable {
  std::vector<RewardRankingType> rewardRankingTypes;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigRewardRanking, (), (rewardRankingTypes))

}  // namespace yard
