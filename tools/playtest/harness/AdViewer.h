#pragma once

#include "playtest/harness/Hands.h"
#include "services/ads/HouseAdClient.h"

namespace yard {

/// Deals with a session's ads as a player does. After each action the ad has gone and the game has
/// heard of it. What a player could not do throws a PlaytestFailure.
class AdViewer {
 public:
  explicit AdViewer(Session& session) : session(session), hands(session) {}

  bool IsShowing(AdKind kind) const;

  /// Waits for the end of the rewarded ad, and collects the reward.
  void Watch() const;
  /// Closes the rewarded ad before its end.
  void CloseEarly() const;
  /// Closes the interstitial as soon as it can be. Does nothing when none is up.
  void Dismiss() const;

  /// An ad that is loaded already stays so: to have none, fail loads straight after the start.
  void SetFailing(AdKind kind, AdStep step, bool isFailing) const;

 private:
  bool IsWatched(AdKind kind) const;
  void WaitForEnd(AdKind kind) const;
  void Close() const;

  Session& session;
  Hands hands;
};

}  // namespace yard
