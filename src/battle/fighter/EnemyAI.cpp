/*
 * Swaps the default level 1 tactics for the match's level at the start.
 */
#include "battle/fighter/EnemyAI.h"

#include "core/DataSceneManager.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(EnemyAI)

void EnemyAI::OnStart() { tactics = Tactics(DataSceneManager::Instance().aiLevel); }

}  // namespace yard
