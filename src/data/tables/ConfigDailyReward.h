#pragma once

#include <string_view>
#include <vector>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

struct Sprite;

/// The reward of one login day.
struct RewardDaily {
  int id = 0;
  BaseItem item;
  const Sprite* icon = nullptr;
};
BOOST_DESCRIBE_STRUCT(RewardDaily, (), (id, item, icon))

/// The seven-day login calendar, day 1 first.
struct ConfigDailyReward : ConfigTable {
  std::vector<RewardDaily> rewardDailies;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigDailyReward, (), (rewardDailies))

}  // namespace yard
