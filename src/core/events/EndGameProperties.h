#pragma once

namespace yard {

/// How a match ended: the value of the `EndGame` event, and what the end-of-match window shows.
struct EndGameProperties {
  bool isWin = false;
  int numberPlayerWin = 0;
  int numberEnemyWin = 0;

  bool operator==(const EndGameProperties&) const = default;
};

}  // namespace yard
