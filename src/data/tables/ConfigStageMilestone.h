#pragma once

#include <string_view>
#include <vector>

#include "data/BaseItem.h"
#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// What collecting a total of story stars earns.
struct StageMilestone {
  int id = 0;
  int numberStar = 0;
  std::vector<BaseItem> items;
};
BOOST_DESCRIBE_STRUCT(StageMilestone, (), (id, numberStar, items))

/// The story's milestones, fewest stars first.
struct ConfigStageMilestone : ConfigTable {
  std::vector<StageMilestone> stageMilestones;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigStageMilestone, (), (stageMilestones))

}  // namespace yard
