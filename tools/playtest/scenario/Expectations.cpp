// `expect` and `wait`, and the expectations that need no knowledge of the game.

#include "engine/audio/SoundManager.h"
#include "engine/platform/Preferences.h"
#include "playtest/scenario/Scenario.h"

namespace yard {
namespace {

constexpr float kUsualPatienceSeconds = 10;

// Shared by `expect` and `wait until`. The expectation takes its own words, and what follows, such
// as `within`, is left for the caller.
Finding Examine(Playthrough& play, Words& words) {
  const bool isNegated = words.Take("not");
  Finding finding = Expectation::Named(words.Text())(play, words);
  // Unequal flips the result only after `not`. The `actual` text stays as it was found.
  finding.holds = finding.holds != isNegated;
  return finding;
}

void Expect(Playthrough& play, Words& words) {
  const Finding finding = Examine(play, words);
  if (!finding.holds) throw PlaytestFailure("not so: {}", finding.actual);
}

void Wait(Playthrough& play, Words& words) {
  if (!words.Take("until")) return play.session.Wait(words.Number());

  // Copied before the first Examine, because looking uses up the words and each retry needs them
  // again.
  const Words expectation = words;
  // This first look also moves `words` past the expectation. In `wait until not active Popup
  // within 3` it takes `not active Popup`, which leaves `within 3` to set the patience to 3 s;
  // without those two words it is 10 s.
  Finding finding = Examine(play, words);
  const float patience = words.Take("within") ? words.Number() : kUsualPatienceSeconds;
  const auto holds = [&] {
    Words again = expectation;
    // Kept outside the lambda, so that the failure message tells what the last look found.
    finding = Examine(play, again);
    return finding.holds;
  };
  if (!play.session.WaitUntil(holds, patience)) {
    throw PlaytestFailure("not so after {} s: {}", patience, finding.actual);
  }
}

Finding IsScene(Playthrough& play, Words& words) {
  const std::string& name = play.session.GetWorld().SceneName();
  return {name == words.Text(), "the scene is " + name};
}

Finding IsActive(Playthrough& play, Words& words) {
  // Absence is an answer here, so that `not active` can hold.
  const Object* object = play.session.Find(words.Text());
  return {object != nullptr, object ? object->Path() + " is active" : "no such object is active"};
}

Finding IsAt(Playthrough& play, Words& words) {
  const Vec2 at = play.session.Get(words.Text()).Position();
  const bool isHorizontal = words.Take("x");
  if (!isHorizontal && !words.Take("y")) throw PlaytestFailure("x or y must follow the object");
  // `position Ball x > 2` with the ball at 3, 1 compares 3 with 2 and holds.
  return {words.Compare(isHorizontal ? at.x : at.y), fmt::format("it is at {} {}", at.x, at.y)};
}

Finding HasPreference(Playthrough& play, Words& words) {
  const Preferences& preferences = play.session.GetPreferences();
  const std::string key = words.Text();
  if (words.Take("text")) {
    const std::string text = preferences.GetString(key);
    return {text == words.Text(), fmt::format("it is \"{}\"", text)};
  }
  // An unset key reads as -1, so `= -1` holds for it as well as for a stored -1.
  const int value = preferences.GetInt(key, -1);
  return {words.Compare(value), fmt::format("it is {}", value)};
}

Finding WasPlayed(Playthrough& play, Words& words) {
  const int times = play.session.GetWorld().Get<SoundManager>().TimesPlayed(words.Text());
  return {words.Compare(times), fmt::format("it has been played {} times", times)};
}

const Command kExpect("expect", "[not] EXPECTATION", Expect);
const Command kWait("wait", "SECONDS | until [not] EXPECTATION [within SECONDS]", Wait);

const Expectation kScene("scene", "NAME", IsScene);
const Expectation kActive("active", "OBJECT", IsActive);
const Expectation kPosition("position", "OBJECT x|y COMPARISON, such as > 2", IsAt);
const Expectation kPreference("preference", "KEY COMPARISON (unset is -1) | KEY text TEXT",
                              HasPreference);
const Expectation kPlayed("played", "CLIP COMPARISON: how often", WasPlayed);

}  // namespace
}  // namespace yard
