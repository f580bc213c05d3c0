/*
 * Finds an ad by its object's name, waits until it counts as watched where that is needed, and
 * taps its close button. All three ways of ending an ad go through Close, and so through the
 * checks that Hands makes before a tap.
 */
#include "playtest/harness/AdViewer.h"

#include "playtest/harness/Session.h"
#include "services/ads/FullScreenAd.h"

namespace yard {
namespace {

constexpr double kLongestAdSeconds = 30;

// The name must match the object that shows the ad: AdKind::Rewarded looks for "RewardedAd".
std::string ObjectName(AdKind kind) { return fmt::format("{}Ad", EnumName(kind)); }

}  // namespace

bool AdViewer::IsShowing(AdKind kind) const { return session.Find(ObjectName(kind)) != nullptr; }

void AdViewer::Watch() const {
  WaitForEnd(AdKind::Rewarded);
  Close();
}

void AdViewer::CloseEarly() const {
  if (IsWatched(AdKind::Rewarded)) throw PlaytestFailure("the ad has reached its end already");
  Close();
}

void AdViewer::Dismiss() const {
  if (!IsShowing(AdKind::Interstitial)) return;
  WaitForEnd(AdKind::Interstitial);
  Close();
}

void AdViewer::SetFailing(AdKind kind, AdStep step, bool isFailing) const {
  session.GetWorld().Get<HouseAdClient>().SetFailing(kind, step, isFailing);
}

bool AdViewer::IsWatched(AdKind kind) const {
  return session.Get(ObjectName(kind)).Require<FullScreenAd>().IsWatched();
}

void AdViewer::WaitForEnd(AdKind kind) const {
  // The limit turns an ad that never finishes into a failure instead of an endless wait.
  if (!session.WaitUntil([&] { return IsWatched(kind); }, kLongestAdSeconds)) {
    throw PlaytestFailure("the ad does not end");
  }
}

void AdViewer::Close() const {
  hands.Tap("CloseAd");
  session.Frame();
}

}  // namespace yard
