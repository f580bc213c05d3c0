#pragma once

#include <string_view>
#include <vector>

#include "data/tables/ConfigTable.h"
#include "engine/base/Describe.h"

namespace yard {

/// What one spawn point sends. Entries are matched with a map's points by position, not by id.
struct SpawnPointData {
  int spawnPointId = 0;
  int numberEnemy = 0;
  /// Seconds between two spawns.
  float timeDelay = 0;
};
BOOST_DESCRIBE_STRUCT(SpawnPointData, (), (spawnPointId, numberEnemy, timeDelay))

/// The wave layout of one survival round.
struct SpawnSurvivalData {
  int mapId = 0;
  /// The enemies of all its points together: the kills that win the round.
  int allEnemy = 0;
  std::vector<SpawnPointData> spawnPointDatas;
};
BOOST_DESCRIBE_STRUCT(SpawnSurvivalData, (), (mapId, allEnemy, spawnPointDatas))

/// The wave layouts that survival draws from.
struct ConfigSurvivalSpawn : ConfigTable {
  std::vector<SpawnSurvivalData> spawnSurvivalDatas;

  void LoadConfig(std::string_view source);
};
BOOST_DESCRIBE_STRUCT(ConfigSurvivalSpawn, (), (spawnSurvivalDatas))

}  // namespace yard
