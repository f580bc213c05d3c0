/*
 * Sends mouse, finger and key events at buttons and a slider and checks which of them react. The
 * fixture gives each button on its canvas, even those under the inactive cover, a listener that
 * appends the object's name, so one string shows both the count and the order of clicks. Positions
 * are canvas units from the middle of the window, with y upwards.
 */
#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "support/InterfaceTest.h"

namespace yard {
namespace {

class ButtonTest : public InterfaceTest {
 protected:
  ButtonTest() {
    canvas.ForEach<Button>([this](Button& button) {
      button.AddListener([this, &button] { clicks += button.GetObject().name; });
    });
  }

  std::string TakeClicks() { return std::exchange(clicks, ""); }

  static constexpr Vec2 kOnA{-200, 0};
  static constexpr Vec2 kOnB{200, 0};

  std::string clicks;
  Object& canvas = BuildCanvas(R"(
    "Group": {"UiGroup": {}, "children": {
      "A": {"UiRect": {"position": [-200, 0], "size": 100}, "Button": {"keys": ["Escape"]}}}},
    "B": {"UiRect": {"position": [200, 0], "size": [100, 20]}, "rotation": 90, "scale": 2,
          "Button": {}},
    "Cover": {"active": false, "UiGroup": {"blocksInput": true}, "children": {
      "C": {"UiRect": {"position": [-200, 0], "size": 100}, "Button": {"keys": ["Escape"]}}}})");
  // Members are set up in order of declaration, so this and the next must stay below canvas.
  Button& a = canvas.Find("Group/A")->Require<Button>();
  Object& cover = *canvas.Find("Cover");
};

TEST_F(ButtonTest, ClicksWhenPressedAndReleasedOnIt) {
  Tap(kOnA);
  // B is 100 by 20, turned by 90 degrees and doubled, so it covers x 180 to 220 and y -100 to 100.
  // This tap hits it; the next, at x 240, would hit only if the rotation were ignored.
  Tap({200, 90});
  Tap({240, 0});
  EXPECT_EQ(TakeClicks(), "AB");

  Drag(kOnA, kOnB, 3);
  // A press that begins off the button does not count, nor does one that leaves it or is broken by
  // a loss of focus.
  Drag({0, 0}, kOnA, 3);
  Mouse(SDL_MOUSEBUTTONDOWN, kOnA);
  LoseFocus();
  Mouse(SDL_MOUSEBUTTONUP, kOnA);
  Steps(1);
  EXPECT_EQ(TakeClicks(), "");
}

TEST_F(ButtonTest, ATouchCountsOnceAndFingersWorkSideBySide) {
  Finger(SDL_FINGERDOWN, 0, kOnA);
  Finger(SDL_FINGERDOWN, 1, kOnB);
  Finger(SDL_FINGERDOWN, 2, kOnB);
  for (const int finger : {1, 2}) Finger(SDL_FINGERUP, finger, kOnB);
  Finger(SDL_FINGERUP, 0, kOnA);
  // SDL also reports touches as mouse events under this id; counting them would click A twice.
  Mouse(SDL_MOUSEBUTTONDOWN, kOnA, SDL_TOUCH_MOUSEID);
  Mouse(SDL_MOUSEBUTTONUP, kOnA, SDL_TOUCH_MOUSEID);
  Steps(1);
  EXPECT_EQ(TakeClicks(), "BA");
}

TEST_F(ButtonTest, AKeyActsOnlyWhenATapWould) {
  const auto tryBoth = [&] {
    Tap(kOnA);
    TapKey(SDL_SCANCODE_ESCAPE);
    // The last argument marks a repeat of a held key, which must not click again.
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true);
    Steps(1);
    return TakeClicks();
  };
  EXPECT_EQ(tryBoth(), "AA");
  a.interactable = false;
  EXPECT_EQ(tryBoth(), "");
  a.interactable = true;
  cover.SetActive(true);
  EXPECT_EQ(tryBoth(), "CC");
  cover.Find("C")->SetActive(false);
  EXPECT_EQ(tryBoth(), "");
  // The cover blocks even with its only button off, and is itself what a pointer finds there.
  EXPECT_EQ(interface.ObjectAt(interface.WindowRect(a.GetObject()).Center()), &cover);
  cover.SetActive(false);
  canvas.Find("Group")->Require<UiGroup>().interactable = false;
  EXPECT_EQ(tryBoth(), "");
}

TEST_F(ButtonTest, WhatAClickOpensTakesNeitherThatClickNorOneBegunBefore) {
  a.AddListener([&] { cover.SetActive(true); });
  TapKey(SDL_SCANCODE_ESCAPE);
  // C listens to the same key and is on top by now, but must not receive the press that opened it.
  EXPECT_EQ(TakeClicks(), "A");

  cover.SetActive(false);
  Finger(SDL_FINGERDOWN, 0, kOnA);
  // B is pressed before the cover opens and released after, so it gets no click.
  Finger(SDL_FINGERDOWN, 1, kOnB);
  Finger(SDL_FINGERUP, 0, kOnA);
  Finger(SDL_FINGERUP, 1, kOnB);
  Steps(1);
  EXPECT_EQ(TakeClicks(), "A");
}

TEST_F(ButtonTest, MayDestroyItsCanvasInItsClick) {
  a.AddListener([&] { canvas.Destroy(); });
  // Held on B while the canvas goes away, so the release comes for a button that no longer exists.
  Finger(SDL_FINGERDOWN, 1, kOnB);
  Tap(kOnA);
  Finger(SDL_FINGERUP, 1, kOnB);
  Tap(kOnA);
  EXPECT_EQ(TakeClicks(), "A");
}

TEST_F(InterfaceTest, ASliderFollowsADragAndFillsThatFar) {
  Object& bar = *BuildCanvas(R"("Bar": {
    "UiRect": {"size": [400, 40]}, "Slider": {"fill": "Fill", "knob": "Knob"},
    "children": {"Fill": {"UiRect": {}}, "Knob": {"UiRect": {"size": 40}}}})")
                     .Find("Bar");
  Drag({-100, 0}, {100, 200}, 4);
  // The drag ends at x = 100 on a bar from -200 to 200: 300 / 400 = 0.75. Leaving the bar upwards
  // does not end it.
  EXPECT_FLOAT_EQ(bar.Require<Slider>().value, 0.75f);
  EXPECT_THAT(RectOf(*bar.Find("Fill")), IsRect(-200, -20, 100, 20));
  EXPECT_THAT(RectOf(*bar.Find("Knob")), IsRect(80, -20, 120, 20));
}

}  // namespace
}  // namespace yard
