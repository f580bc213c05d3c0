#pragma once

#include <string_view>
#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// The opponent of one story stage.
struct StageEnemy {
  /// From 1.
  int stage = 0;
  bool isMiniBoss = false;
  bool isBoss = false;
  /// -1 for a random henchman.
  int characterSkinId = 0;
  /// -1 for a random weapon every round.
  int weaponId = 0;
  /// -1 for none.
  int petId = 0;
  /// -1 for none.
  int wingId = 0;
};
BOOST_DESCRIBE_STRUCT(StageEnemy, (),
                      (stage, isMiniBoss, isBoss, characterSkinId, weaponId, petId, wingId))

/// The story's opponents, stage 1 first.
struct ConfigStageEnemy : ConfigTable {
  std::vector<StageEnemy> stageEnemies;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigStageEnemy, (), (stageEnemies))

}  // namespace yard
