#pragma once

#include "core/ModePlay.h"

// The steps that the screens share when they start a match.

namespace yard {

class DataSceneManager;
struct StageEnemy;

/// Puts player one's saved loadout in the match record.
void SetPlayerFromProfile();

/// Readies the match record for a match in this mode: no round won, player one's saved loadout and
/// the mode's controls. The opponent is left to the caller.
DataSceneManager& BeginMatch(ModePlay mode);

/// Puts the story stage and its opponent in the match record.
void SetStage(const StageEnemy& stage);

/// Loads the fight behind the versus panel. As that closes, a story or online match is counted,
/// which now and then brings the try-weapon offer.
void StartFight();

}  // namespace yard
