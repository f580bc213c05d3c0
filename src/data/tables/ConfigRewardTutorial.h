#pragma once

#include <string_view>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// The gift of the first visit to the home screen.
struct ConfigRewardTutorial : ConfigTable {
  BaseItem item;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigRewardTutorial, (), (item))

}  // namespace yard
