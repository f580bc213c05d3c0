#pragma once

#include "playtest/fight/Arena.h"

namespace yard {

struct DuelRound {
  /// "left", "right" or "none".
  std::string winner = "none";
  /// "health", "fall" or "time".
  std::string endedBy = "time";
  double seconds = 0;
  float damageByLeft = 0;
  float damageByRight = 0;
  int skillsByLeft = 0;
  int skillsByRight = 0;
  float maxJointGap = 0;
  /// Of where every body ended up.
  uint64_t stateHash = 0;
};

struct DuelRules {
  double longestRound = 120;
  /// For two players: a bot on each of two game pads, which the caller has plugged in. A finger on
  /// either stick would hold back the other player's let-go.
  bool botsOnPads = false;
};

/// Plays a fresh round between a bot on the left stick and the computer, or between two bots.
/// `eachFrame` is given the seconds so far.
DuelRound PlayDuelRound(Arena& arena, const DuelRules& rules = {},
                        FunctionRef<void(double)> eachFrame = {});

}  // namespace yard
