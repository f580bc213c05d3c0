#pragma once

#include <deque>

#include "engine/base/Random.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Session.h"
#include "playtest/monkey/Watchdog.h"

namespace yard {

/// Does to a running game, at random, everything that a player and a desktop can.
class Monkey {
 public:
  Monkey(Session& session, uint64_t seed) : watchdog(session), session(session), dice(seed) {}

  /// Ends on the home screen. A PlaytestFailure says what went wrong, and after which moves.
  void Play(double seconds);

  Watchdog watchdog;

 private:
  struct Move {
    void (Monkey::*make)();
    // Its share of the moves in the menus, and in a match.
    int menuWeight;
    int fightWeight;
  };
  static const Move kMoves[];

  void MakeMove();
  void Note(const std::string& move);
  Vec2 AnyPoint();
  /// The middle of a control that is in reach, or any point when none is.
  Vec2 AimAtControl(std::string_view purpose);

  void TapControl();
  void DoubleTap();
  void TapAnywhere();
  void Drag();
  void TurnWheel();
  void PushStick();
  void PressKeys();
  void Wait();
  void Fight();
  void StartMatch();
  void GoHome();
  void Minimise();
  void Resize();
  void SwitchNetwork();
  void ChangeDay();
  void BreakAds();
  void Restart();

  Session& session;
  Hands hands{session};
  Random dice;
  std::deque<std::string> lastMoves;
};

/// Starts the game on a new profile, a rich one or one that owns everything, as the seed has it.
void StartForMonkey(Session& session, uint64_t seed);

}  // namespace yard
