#pragma once

namespace yard {

struct ConfigDailyReward;

/// The login calendar: the game manager's own table, which a new week redraws.
struct DailyRewardProperties {
  const ConfigDailyReward* config = nullptr;
};

}  // namespace yard
