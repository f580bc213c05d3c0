// Game pads, through SDL's virtual ones.

#include "playtest/harness/VirtualPads.h"
#include "playtest/scenario/Scenario.h"

namespace yard {
namespace {

void WorkPad(Playthrough& play, Words& words) {
  const int pad = words.Integer();
  VirtualPads& pads = play.session.Pads();
  // Pads can also be worked while the game is not running, such as before `start`; then no frame
  // is run.
  const auto frame = [&] {
    if (play.session.IsRunning()) play.session.Frame();
  };
  if (words.Take("plug")) {
    pads.Plug(pad);
  } else if (words.Take("unplug")) {
    pads.Unplug(pad);
  } else if (words.Take("stick")) {
    const Vec2 tilt{words.Number(), words.Number()};
    pads.SetStick(pad, tilt);
  } else if (words.Take("release")) {
    pads.SetStick(pad, {});
  } else if (words.Take("button")) {
    const std::string name = words.Text();
    const auto set = [&](bool isDown) {
      pads.SetButton(pad, name, isDown);
      frame();
    };
    if (words.Take("down")) return set(true);
    if (!words.Take("up")) set(true);
    // Returns past the shared frame() below, since `set` has already run a frame after each
    // change: `pad 1 button a` takes two, one down and one up, and `pad 1 button a down` takes
    // one.
    return set(false);
  } else {
    throw PlaytestFailure("a pad can plug, unplug, stick, release or button");
  }
  // Plugging, unplugging and moving the stick each get one frame before the next command.
  frame();
}

const Command kPad(
    "pad",
    "N plug|unplug|stick X Y|release|button NAME [down|up]: N is 1 or 2; the stick "
    "is the left one, 1 all the way; buttons by SDL's names: a, b, x, y, start, back",
    WorkPad);

}  // namespace
}  // namespace yard
