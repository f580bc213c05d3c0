#pragma once

#include <string_view>
#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// The gold that winning one story stage pays.
struct StageReward {
  int stage = 0;
  int numberGold = 0;
};
BOOST_DESCRIBE_STRUCT(StageReward, (), (stage, numberGold))

/// The pay of every story stage.
struct ConfigStageReward : ConfigTable {
  std::vector<StageReward> stageRewards;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigStageReward, (), (stageRewards))

}  // namespace yard
