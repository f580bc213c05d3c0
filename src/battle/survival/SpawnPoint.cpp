/*
 * Sends the first enemy at once and each later one `timeDelay` seconds after the one before; a
 * `number` of 0 sends none.
 */
#include "battle/survival/SpawnPoint.h"

#include "engine/content/ComponentType.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(SpawnPoint)

Routine SpawnPoint::Spawn() {
  for (int i = 0; i < number; ++i) {
    GetWorld().Use<ObjectPool>().Spawn(*enemyTemplate, GetObject().Position());
    co_await Seconds(timeDelay);
  }
}

}  // namespace yard
