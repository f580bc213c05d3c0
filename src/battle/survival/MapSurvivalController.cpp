#include "battle/survival/SpawnPoint.h"
#include "core/DataSceneManager.h"
#include "data/tables/ConfigSurvivalSpawn.h"
#include "engine/content/ComponentType.h"

namespace yard {

/// Hands the round's wave layout to a survival map's spawn points, row by row.
class MapSurvivalController final : public Component {
  // When the map is built, so before any point's first frame.
  void OnCreate() override {
    const SpawnSurvivalData* layout = DataSceneManager::Instance().dataSurvival;
    if (!layout) return;
    for (size_t i = 0; i < std::min(spawnPoints.size(), layout->spawnPointDatas.size()); ++i) {
      spawnPoints[i]->number = layout->spawnPointDatas[i].numberEnemy;
      spawnPoints[i]->timeDelay = layout->spawnPointDatas[i].timeDelay;
    }
  }

  std::vector<Handle<SpawnPoint>> spawnPoints;
  YARD_FIELDS(MapSurvivalController, Component, spawnPoints)
};

YARD_COMPONENT(MapSurvivalController)

}  // namespace yard
