#pragma once

#include "engine/scene/Component.h"

namespace yard {

class Template;

/// Sends survival enemies in, one after another, from its first frame.
class SpawnPoint final : public Component {
 public:
  int number = 0;
  /// Seconds between two.
  float timeDelay = 0;

 private:
  void OnStart() override { StartRoutine(Spawn()); }
  Routine Spawn();

  const Template* enemyTemplate = nullptr;
  YARD_FIELDS(SpawnPoint, Component, enemyTemplate, timeDelay, number)
};

}  // namespace yard
