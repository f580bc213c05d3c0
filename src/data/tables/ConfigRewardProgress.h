#pragma once

#include <string_view>
#include <vector>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

struct Sprite;

/// One step of the reward ladder.
struct RewardProgress {
  /// 0 for the free step. Also the step's index among the profile's claims.
  int id = 0;
  BaseItem item;
  bool isWatchAds = false;
  /// Seconds between claims of the free step.
  int cooldown = 0;
  const Sprite* icon = nullptr;
};
BOOST_DESCRIBE_STRUCT(RewardProgress, (), (id, item, isWatchAds, cooldown, icon))

/// The reward ladder, lowest step first.
struct ConfigRewardProgress : ConfigTable {
  std::vector<RewardProgress> rewardProgresses;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigRewardProgress, (), (rewardProgresses))

}  // namespace yard
