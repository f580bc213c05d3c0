#pragma once

#include "playtest/fight/FightRecord.h"

namespace yard {

/// Plays the fight's rounds one after another in one match, with a bot on each stick that a
/// player holds, and measures each round.
std::vector<Figure> PlayFight(const FightPlan& plan);

}  // namespace yard
