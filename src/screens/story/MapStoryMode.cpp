/*
 * Shows or hides the lock panel of one map page.
 */
#include "screens/story/MapStoryMode.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(MapStoryMode)

void MapStoryMode::SetActiveLock(bool isActive) const { panelLock->SetActive(isActive); }

}  // namespace yard
