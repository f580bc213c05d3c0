// Working the interface, and what it shows.

#include "engine/ui/graphics/Label.h"
#include "playtest/scenario/Scenario.h"

namespace yard {
namespace {

constexpr float kUsualDragSeconds = 0.25f;

void Tap(Playthrough& play, Words& words) { play.hands.Tap(words.Text()); }

void DoubleTap(Playthrough& play, Words& words) {
  // The name is taken in its own statement: as arguments of one call, the two words could be read
  // in either order.
  const std::string name = words.Text();
  play.hands.DoubleTap(name, words.NumberOr(0));
}

void Drag(Playthrough& play, Words& words) {
  const std::string name = words.Text();
  // Braces fix the order, right before up, and the optional seconds come last. `drag Map 100 0`
  // travels 100, 0 over 0.25 s.
  const Vec2 travel{words.Number(), words.Number()};
  play.hands.Drag(name, travel, words.NumberOr(kUsualDragSeconds));
}

void Scroll(Playthrough& play, Words& words) {
  const std::string name = words.Text();
  play.hands.Scroll(name, words.Integer());
}

void PushStick(Playthrough& play, Words& words) {
  const std::string name = words.Text();
  play.hands.PushStick(name, {words.Number(), words.Number()});
  // Gives the push a frame before the next command. Nothing here lets go of the stick; that is
  // left to `release`.
  play.session.Frame();
}

void ReleaseStick(Playthrough& play, Words& words) {
  play.hands.ReleaseStick(words.Text());
  play.session.Frame();
}

void PressKey(Playthrough& play, Words& words) {
  const std::string name = words.Text();
  const auto set = [&](bool isDown) {
    play.hands.SetKey(name, isDown);
    play.session.Frame();
  };
  // `down` and `up` each run one frame. With neither, the key is down for one frame and then up
  // for another, so that both states get a frame.
  if (words.Take("down")) return set(true);
  if (!words.Take("up")) set(true);
  set(false);
}

Finding IsTappable(Playthrough& play, Words& words) {
  const Object* object = play.session.Find(words.Text());
  // An object that is not found counts as "hidden" instead of being an error, so `not tappable`
  // holds for it.
  const std::optional<std::string> obstacle = object ? play.hands.Obstacle(*object) : "hidden";
  return {!obstacle, "it is " + obstacle.value_or("tappable")};
}

Finding ShowsText(Playthrough& play, Words& words) {
  const Object* object = play.session.Find(words.Text());
  const bool mayBePart = words.Take("contains");
  // All the words are taken before the early return. Otherwise `expect not text Hint Hello` with
  // no Hint in sight would leave Hello unread, and RequireEnd would refuse the line.
  const std::string wanted = words.Text();
  const Label* label = object ? object->GetInChildren<Label>() : nullptr;
  if (!label || !label->IsRunning()) return {false, "no such label is shown"};
  // For a label that reads Player, `contains Play` holds and plain `Play` does not.
  return {mayBePart ? label->text.find(wanted) != std::string::npos : label->text == wanted,
          fmt::format("it reads \"{}\"", label->text)};
}

const Command kTap("tap", "OBJECT", Tap);
const Command kDoubleTap("double-tap", "OBJECT [SECONDS]: between the taps", DoubleTap);
const Command kDrag("drag", "OBJECT RIGHT UP [SECONDS]: in the interface's units", Drag);
const Command kScroll("scroll", "OBJECT NOTCHES: of the wheel, downwards", Scroll);
const Command kStick("stick", "OBJECT X Y: pushes and holds it; 1 is all the way", PushStick);
const Command kRelease("release", "OBJECT: lets the stick go", ReleaseStick);
const Command kKey("key", "NAME [down|up]: such as W, Left or Space", PressKey);

const Expectation kTappable("tappable", "OBJECT", IsTappable);
const Expectation kText("text", "OBJECT [contains] TEXT: the first label on or under it",
                        ShowsText);

}  // namespace
}  // namespace yard
