/*
 * Counts physics steps and then switches an object off or returns it to the pool, starting from
 * zero each time it is enabled.
 */
#include "battle/props/Lifetimes.h"

#include "engine/content/ComponentType.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(DeactiveInTime)
YARD_COMPONENT(DestroyInTime)

void DeactiveInTime::OnStep() {
  if (++time < timeToDeactive) return;
  time = 0;
  GetObject().SetActive(false);
}

void DestroyInTime::OnStep() {
  if (++time < timeToDestroy) return;
  time = 0;
  GetWorld().Use<ObjectPool>().Despawn(GetObject());
}

}  // namespace yard
