#pragma once

#include <string_view>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// The prize for spinning `count` times.
struct SpinRewardCount {
  /// Also the item's id.
  int id = 0;
  BaseItem item;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(SpinRewardCount, (), (id, item, count))

/// The lucky spin's prize for persistence.
struct ConfigSpinRewardCount : ConfigTable {
  SpinRewardCount spinRewardCount;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigSpinRewardCount, (), (spinRewardCount))

}  // namespace yard
