#pragma once

#include <string_view>
#include <vector>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// The prize for three money symbols of one kind.
struct SpinRewardTriple {
  /// Also the item's id.
  int id = 0;
  BaseItem item;
};
BOOST_DESCRIBE_STRUCT(SpinRewardTriple, (), (id, item))

/// The lucky spin's jackpots: gold, then gems.
struct ConfigSpinRewardTriple : ConfigTable {
  std::vector<SpinRewardTriple> spinRewardTriples;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigSpinRewardTriple, (), (spinRewardTriples))

}  // namespace yard
