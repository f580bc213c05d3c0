#pragma once

#include <vector>

#include "core/GameManager.h"

namespace yard {

/// What the story map shows. It points at the game manager's tables and at the live profile.
struct StoryModeWindowProperties {
  static StoryModeWindowProperties Of(const GameManager& manager) {
    return {&manager.configStageEnemy, &manager.userData.stageDatas, &manager.configStageMilestone};
  }

  const ConfigStageEnemy* config = nullptr;
  const std::vector<StageData>* stageDatas = nullptr;
  const ConfigStageMilestone* configStageMilestone = nullptr;
};

}  // namespace yard
