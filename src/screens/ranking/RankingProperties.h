#pragma once

#include "data/tables/ConfigRewardRanking.h"

namespace yard {

/// The board that the ranking window shows first.
struct RankingProperties {
  RankType tab = RankType::Global;
};

}  // namespace yard
