#pragma once

namespace yard {

class Session;

/// Waits past any interstitial for the next round to be fought. Throws a PlaytestFailure when
/// none begins.
void AwaitRound(Session& session);

/// Plays the next round to the player's win or loss, whatever the seed: one side is kept on its
/// last breath and the other unbeatable until a real blow lands. Throws a PlaytestFailure when
/// the round does not end so.
void PlayRound(Session& session, bool isToWin);

}  // namespace yard
