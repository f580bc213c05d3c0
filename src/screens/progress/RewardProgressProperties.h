#pragma once

namespace yard {

struct ConfigRewardProgress;

/// The steps of the reward ladder.
struct RewardProgressProperties {
  const ConfigRewardProgress* config = nullptr;
};

}  // namespace yard
