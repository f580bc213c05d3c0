#pragma once

#include <vector>

#include "data/tables/ConfigItemPrice.h"

namespace yard {

/// The weapons that are offered for a trial.
struct TryWeaponProperties {
  std::vector<ItemConfig> itemConfigs;
};

}  // namespace yard
