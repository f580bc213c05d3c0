#pragma once

#include "engine/base/Math.h"

namespace yard {

class Random;

/// What the computer means to do until its next decision.
struct Plan {
  /// Added to the direction towards its opponent.
  Vec2 deviation;
  bool moves = true;
  bool firesSkill = false;
};

/// How the computer fights at one level, from 1 to 8: the weights of its five behaviours, and its
/// chance in a hundred of firing while it chases.
struct Tactics {
  /// Seconds between two decisions.
  static constexpr float kDecisionPeriod = 0.5f;

  explicit Tactics(int level);

  /// Some behaviours keep part of the `deviation` that the fighter has now.
  Plan Decide(Vec2 deviation, Random& dice) const;

  int findTarget;
  int random;
  int shield;
  int jump;
  int doNothing;
  int ability;
};

}  // namespace yard
