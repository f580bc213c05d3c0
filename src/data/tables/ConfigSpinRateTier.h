#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// The weight of one rarity tier when the lucky spin draws an item.
struct SpinRateTier {
  int id = 0;
  std::string name;
  float rate = 0;
};
BOOST_DESCRIBE_STRUCT(SpinRateTier, (), (id, name, rate))

/// The rarity tiers. An item's `tier` is a position here.
struct ConfigSpinRateTier : ConfigTable {
  std::vector<SpinRateTier> spinRateTiers;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigSpinRateTier, (), (spinRateTiers))

}  // namespace yard
