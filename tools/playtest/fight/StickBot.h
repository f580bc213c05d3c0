#pragma once

#include "battle/fighter/Tactics.h"
#include "engine/base/Random.h"
#include "playtest/harness/Hands.h"

namespace yard {

/// Works a stick by the computer opponent's own rules: the left one with a finger, or the stick of
/// a game pad that is plugged in. A stick cannot aim without steering, so it wanders on the move,
/// and pauses with the thumb on the middle.
class StickBot {
 public:
  /// `pad` 0 is a finger on the left stick; pad 1 steers player one, and pad 2 player two.
  StickBot(Session& session, int level, uint64_t seed, int pad = 0)
      : session(session), hands(session), tactics(level), dice(seed), pad(pad) {}

  /// Moves the thumb for the coming frame, heading for `target`.
  void Play(Vec2 target);
  /// Heads for the nearest opponent's hip; on the right, for player one's.
  void Play();

 private:
  Session& session;
  Hands hands;
  Tactics tactics;
  Random dice;
  int pad;
  Plan plan;
  bool isResting = false;
  double nextDecision = 0;
  /// The thumb stays off the stick until this step has been run.
  int64_t offUntilStep = 0;
};

}  // namespace yard
