#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/BaseItem.h"

namespace yard {

/// What the reward popup shows.
struct RewardPopupProperties {
  /// None for a message alone.
  std::optional<std::vector<BaseItem>> items{};
  /// Empty for the usual words over a reward.
  std::string message{};
};

}  // namespace yard
