/*
 * Plays virtual game pads against two sticks, two buttons and a prompt that switches between keys
 * and pad. A change to a pad waits in VirtualPads until Frames delivers it to the input and runs a
 * step, so several changes can reach the game in the same frame. Plug, Stick and Press run their
 * own frames, but calls made directly on pads do not.
 */
#include "engine/input/KeyStick.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"
#include "playtest/harness/VirtualPads.h"
#include "support/InterfaceTest.h"

namespace yard {
namespace {

class PadTest : public InterfaceTest {
 protected:
  PadTest() {
    // The input must listen to the virtual pads before the first frame delivers their events.
    input.TakePads(PadSource::Virtual);
    canvas.ForEach<Button>([this](Button& button) {
      button.AddListener([this, &button] { clicks += button.GetObject().name; });
    });
  }

  /// What the pads did reaches the game in the next frame.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Delivery comes before the step, so the step already sees the new state.
      VirtualPads::Deliver([this](const SDL_Event& event) { input.Receive(event); });
      Steps(1);
    }
  }
  void Plug(int pad) {
    pads.Plug(pad);
    Frames(1);
  }
  void Stick(int pad, Vec2 tilt) {
    pads.SetStick(pad, tilt);
    Frames(1);
  }
  // Press and release fall into separate frames, so the game sees the button down in one of them.
  void Press(int pad, std::string_view button) {
    pads.SetButton(pad, button, true);
    Frames(1);
    pads.SetButton(pad, button, false);
    Frames(1);
  }
  Vec2 Left() const { return sticks.Axes("Left"); }
  Vec2 Right() const { return sticks.Axes("Right"); }
  std::string TakeClicks() { return std::exchange(clicks, ""); }
  /// Enough frames for a let-go to count.
  static int Grace() {
    // Rounded up to whole steps, with one more to be past the limit.
    return static_cast<int>(std::ceil(KeyStick::kGraceSeconds / kStepLength)) + 1;
  }

  VirtualPads pads;
  std::string clicks;
  Object& canvas = BuildCanvas(R"(
    "Left": {"UiRect": {"anchor": [0, 0, 0.5, 1]},
             "Joystick": {"base": "Base", "knob": "Base/Knob", "radius": 80, "pad": 1},
             "children": {"Base": {"UiRect": {}, "children": {"Knob": {"UiRect": {}}}}}},
    "Right": {"UiRect": {"anchor": [0.5, 0, 1, 1]},
              "Joystick": {"base": "Base", "knob": "Base/Knob", "radius": 80, "pad": 2},
              "children": {"Base": {"UiRect": {}, "children": {"Knob": {"UiRect": {}}}}}},
    "Fire": {"UiRect": {"position": [-200, 0], "size": 100}, "Button": {"keys": ["J", "PadX"]}},
    "Close": {"UiRect": {"position": [200, 0], "size": 100}, "Button": {"keys": ["Escape"]}},
    "Prompt": {"KeysOrPad": {"keys": ["Keys"], "pad": ["Pad"]},
               "children": {"Keys": {}, "Pad": {}}},
    "Cover": {"active": false, "UiGroup": {"blocksInput": true}})");
  Joysticks& sticks = world.Use<Joysticks>();
};

TEST_F(PadTest, EachPadPushesItsStickAsFarAsItIsTiltedPastASmallDeadZone) {
  pads.Plug(1);
  // Neither pad change is delivered until the Stick call below runs a frame.
  pads.Plug(2);
  pads.SetStick(1, {0.5f, 0});
  Stick(2, {0, -1});
  EXPECT_NEAR(Left().x, 0.5f, 1e-3);
  EXPECT_EQ(Left().y, 0);
  EXPECT_NEAR(Right().y, -1, 1e-3);
  // Half of the radius of 80.
  EXPECT_NEAR(canvas.Find("Left/Base/Knob")->LocalPosition().x, 40, 0.1);
  Stick(2, {1, 1});
  // A tilt of (1, 1) is about 1.41 long and is cut to 1.
  EXPECT_NEAR(Right().Length(), 1, 1e-3);
  EXPECT_FALSE(sticks.IsTouch());

  Stick(1, {0.1f, 0.1f});
  Frames(Grace());
  // A tilt of (0.1, 0.1) is about 0.14 long and counts as none, while 0.2 is passed on as it is,
  // not rescaled from the edge of the dead zone.
  EXPECT_EQ(Left(), Vec2{});
  Stick(1, {0.2f, 0});
  EXPECT_NEAR(Left().x, 0.2f, 1e-3);
}

TEST_F(PadTest, AFlickAcrossIsNoLetGoButLettingGoIsOneAfterTheGrace) {
  pads.Plug(1);
  Stick(1, {1, 0});
  Stick(1, {});
  // One centred frame is within the grace, so the old tilt still holds. The opposite tilt then
  // takes over at once.
  EXPECT_NEAR(Left().x, 1, 1e-3);
  Stick(1, {-1, 0});
  EXPECT_NEAR(Left().x, -1, 1e-3);
  Stick(1, {});
  Frames(Grace());
  EXPECT_EQ(Left(), Vec2{});
}

TEST_F(PadTest, APadKeepsItsPlaceAndTheFirstStickTakesTheSecondPadWhileTheSecondStickIsHidden) {
  pads.Plug(1);
  pads.Plug(2);
  Frames(1);
  pads.Unplug(1);
  Stick(2, {1, 0});
  // Pad 2 does not move up to the first place when pad 1 goes; it does so only while the right
  // stick is hidden.
  EXPECT_EQ(Left(), Vec2{});
  EXPECT_NEAR(Right().x, 1, 1e-3);

  canvas.Find("Right")->SetActive(false);
  Frames(1);
  EXPECT_NEAR(Left().x, 1, 1e-3);
  canvas.Find("Right")->SetActive(true);
  Plug(1);
  Stick(1, {0, 1});
  EXPECT_NEAR(Left().y, 1, 1e-3);
  EXPECT_NEAR(Right().x, 1, 1e-3);

  pads.Unplug(2);
  // One frame to deliver the unplugging, then the usual grace: a lost pad lets go like a released
  // stick.
  Frames(1 + Grace());
  EXPECT_EQ(Right(), Vec2{});
}

TEST_F(PadTest, ButtonsWorkTheirButtonsOnlyWhenATapWould) {
  Plug(1);
  Press(1, "x");
  Press(1, "b");
  Press(1, "back");
  Press(1, "a");
  // B and back both work the button whose only key is Escape; A works neither.
  EXPECT_EQ(TakeClicks(), "FireCloseClose");

  canvas.Find("Cover")->SetActive(true);
  Press(1, "x");
  EXPECT_EQ(TakeClicks(), "");
  canvas.Find("Cover")->SetActive(false);

  pads.SetButton(1, "x", true);
  Frames(1);
  EXPECT_TRUE(input.IsDown(Key::PadX));
  pads.Unplug(1);
  Frames(1);
  // The button was never released, so unplugging has to clear it or it would stay down for good.
  EXPECT_FALSE(input.IsDown(Key::PadX));
  EXPECT_EQ(TakeClicks(), "Fire");
}

TEST_F(PadTest, ThePromptsShowWhatWasUsedLast) {
  const auto shown = [&] {
    return std::string(canvas.Find("Prompt/Keys")->IsActive() ? "keys" : "") +
           (canvas.Find("Prompt/Pad")->IsActive() ? "pad" : "");
  };
  EXPECT_EQ(shown(), "keys");
  Plug(1);
  Stick(1, {0.1f, 0});
  // Neither plugging in a pad nor a tilt inside the dead zone counts as use.
  EXPECT_EQ(shown(), "keys");
  Press(1, "y");
  // Y is bound to no button here and still counts.
  EXPECT_EQ(shown(), "pad");
  TapKey(SDL_SCANCODE_J);
  EXPECT_EQ(shown(), "keys");
  Stick(1, {0, 0.5f});
  EXPECT_EQ(shown(), "pad");
  Tap({0, 300});
  EXPECT_EQ(shown(), "keys");
}

}  // namespace
}  // namespace yard
