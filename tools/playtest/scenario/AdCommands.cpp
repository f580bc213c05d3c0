// Watching ads, closing them and making them fail.

#include "playtest/harness/AdViewer.h"
#include "playtest/scenario/Scenario.h"

namespace yard {
namespace {

// Takes one word and turns it into an enumerator by name; an unknown name stops the scenario
// instead of falling back to a default.
template <class Enum>
Enum Choice(Words& words) {
  const std::string name = words.Text();
  const std::optional<Enum> choice = EnumFromName<Enum>(name);
  if (!choice) throw PlaytestFailure("unknown choice \"{}\"", name);
  return *choice;
}

void WorkAd(Playthrough& play, Words& words) {
  const AdViewer viewer(play.session);
  if (words.Take("watch")) return viewer.Watch();
  if (words.Take("close")) return viewer.CloseEarly();
  if (words.Take("dismiss")) return viewer.Dismiss();

  const bool isFailing = words.Take("fail");
  // With neither word this throws, so from here on a false isFailing means `mend`.
  if (!isFailing && !words.Take("mend")) throw PlaytestFailure("unknown action on an ad");
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // not fixed and the kind stands first: `fail Rewarded Load` gives Rewarded, Load and true.
  const auto kind = Choice<AdKind>(words);
  viewer.SetFailing(kind, Choice<AdStep>(words), isFailing);
}

Finding IsShowing(Playthrough& play, Words& words) {
  const bool isShowing = AdViewer(play.session).IsShowing(Choice<AdKind>(words));
  return {isShowing, isShowing ? "it is up" : "it is not up"};
}

const Command kAd("ad",
                  "watch (a rewarded one, to its end) | close (it early) | dismiss (an "
                  "interstitial, if one is up) | fail|mend KIND Load|Display",
                  WorkAd);
const Expectation kAdShowing("ad", "KIND: a Banner, Interstitial or Rewarded ad is up", IsShowing);

}  // namespace
}  // namespace yard
