#pragma once

#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

struct SkeletonData;

/// How one pet is drawn and animated.
struct Pet {
  int id = 0;
  const SkeletonData* skeletonDataAsset = nullptr;
};
BOOST_DESCRIBE_STRUCT(Pet, (), (id, skeletonDataAsset))

/// Every pet. Ids equal positions.
struct ConfigPet : ConfigTable {
  std::vector<Pet> pets;
};
BOOST_DESCRIBE_STRUCT(ConfigPet, (), (pets))

}  // namespace yard
