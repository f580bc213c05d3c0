/*
 * Drives two on-screen sticks, one for each half of the canvas, with fingers, mouse and keys, and
 * reads their axes from the world's shared Joysticks. Input passes through a step before the axes
 * are checked. Keys and touch differ on release: a lifted finger centres the stick in the next
 * step, while lifted keys hold their last direction for a few steps so that a change of keys does
 * not read as letting go.
 */
#include "engine/ui/controls/Joystick.h"
#include "support/InterfaceTest.h"

namespace yard {
namespace {

class JoystickTest : public InterfaceTest {
 protected:
  Vec2 Left() const { return sticks.Axes("Left"); }
  Vec2 Right() const { return sticks.Axes("Right"); }
  void SetKey(SDL_Scancode key, bool isDown) {
    KeyEvent(isDown ? SDL_KEYDOWN : SDL_KEYUP, key);
    Steps(1);
  }

  Object& canvas = BuildCanvas(R"(
    "Left": {"UiRect": {"anchor": [0, 0, 0.5, 1]},
             "Joystick": {"base": "Base", "knob": "Base/Knob", "radius": 80, "keys": "Wasd"},
             "children": {"Base": {"UiRect": {}, "children": {"Knob": {"UiRect": {}}}}}},
    "Right": {"UiRect": {"anchor": [0.5, 0, 1, 1]},
              "Joystick": {"base": "Base", "knob": "Base/Knob", "radius": 80, "keys": "Arrows"},
              "children": {"Base": {"UiRect": {}, "children": {"Knob": {"UiRect": {}}}}}},
    "Cover": {"active": false, "UiGroup": {"blocksInput": true}})");
  Joysticks& sticks = world.Use<Joysticks>();
};

TEST_F(JoystickTest, EachFloatsToItsFingerAndSharesTheTouchFlag) {
  Finger(SDL_FINGERDOWN, 0, {-160, 180});
  Finger(SDL_FINGERDOWN, 1, {320, 0});
  Steps(1);
  EXPECT_EQ(Left(), Vec2{});
  // The base jumps to where the finger landed, so the stick starts at zero rather than tilted.
  EXPECT_EQ(canvas.Find("Left/Base")->Position(), (Vec2{-160, 180}));

  Finger(SDL_FINGERMOTION, 0, {160, 180});
  Finger(SDL_FINGERMOTION, 1, {320, -45});
  Steps(1);
  // Moved by 320 with a radius of 80, so the tilt is capped at 1. The finger is over the other
  // half by now and still drives the left stick.
  EXPECT_EQ(Left(), (Vec2{1, 0}));
  EXPECT_NEAR(Right().y, -45.0f / 80, 1e-4);

  Finger(SDL_FINGERUP, 0, {160, 180});
  Steps(1);
  EXPECT_EQ(Left(), Vec2{});
  EXPECT_EQ(canvas.Find("Left/Base")->Position(), (Vec2{-320, 0}));
  // The right stick's finger is still down.
  EXPECT_TRUE(sticks.IsTouch());

  canvas.Find("Right")->SetActive(false);
  // Hiding a stick zeroes it at once, without a step.
  EXPECT_EQ(Right(), Vec2{});
  EXPECT_FALSE(sticks.IsTouch());
}

TEST_F(JoystickTest, TheArrowsPushTheLeftStickOnlyWhileTheRightIsHidden) {
  SetKey(SDL_SCANCODE_UP, true);
  EXPECT_EQ(Left(), Vec2{});
  EXPECT_EQ(Right(), (Vec2{0, 1}));
  EXPECT_FALSE(sticks.IsTouch());
  canvas.Find("Right")->SetActive(false);
  Steps(1);
  // The key has been down since before the right stick was hidden; no new press is needed.
  EXPECT_EQ(Left(), (Vec2{0, 1}));
}

TEST_F(JoystickTest, TheLaterOfOpposedKeysWinsAndAChangeIsNoLetGo) {
  SetKey(SDL_SCANCODE_D, true);
  SetKey(SDL_SCANCODE_A, true);
  EXPECT_EQ(Left(), (Vec2{-1, 0}));
  SetKey(SDL_SCANCODE_A, false);
  EXPECT_EQ(Left(), (Vec2{1, 0}));
  SetKey(SDL_SCANCODE_D, false);
  Steps(2);
  // Still pushed, although no key is down.
  EXPECT_EQ(Left(), (Vec2{1, 0}));
  SetKey(SDL_SCANCODE_W, true);
  EXPECT_EQ(Left(), (Vec2{0, 1}));
}

TEST_F(JoystickTest, AReleasedDiagonalNeverReadsAsStraight) {
  const Vec2 diagonal = Vec2{1, 1}.Normalized();
  SetKey(SDL_SCANCODE_D, true);
  SetKey(SDL_SCANCODE_W, true);
  SetKey(SDL_SCANCODE_D, false);
  Steps(2);
  EXPECT_EQ(Left(), diagonal);
  KeyEvent(SDL_KEYUP, SDL_SCANCODE_W);
  for (int i = 0; i < 10; ++i) {
    Steps(1);
    // W was let go shortly after D. Reading straight up in between would turn a player who meant
    // to stop on the diagonal.
    EXPECT_THAT(Left(), testing::AnyOf(diagonal, Vec2{}));
  }
  EXPECT_EQ(Left(), Vec2{});

  SetKey(SDL_SCANCODE_D, true);
  SetKey(SDL_SCANCODE_W, true);
  SetKey(SDL_SCANCODE_D, false);
  Steps(10);
  // With W held on, the direction does become straight once the wait is over.
  EXPECT_EQ(Left(), (Vec2{0, 1}));
}

TEST_F(JoystickTest, ACoverOrALostFocusLetsGo) {
  Mouse(SDL_MOUSEBUTTONDOWN, {300, 0});
  Mouse(SDL_MOUSEMOTION, {400, 0});
  SetKey(SDL_SCANCODE_W, true);
  canvas.Find("Cover")->SetActive(true);
  Steps(1);
  // A cover lets go without the delay that a lifted key has.
  EXPECT_EQ(Left(), Vec2{});
  EXPECT_EQ(Right(), Vec2{});
  EXPECT_FALSE(sticks.IsTouch());

  canvas.Find("Cover")->SetActive(false);
  Steps(1);
  // W was held throughout and counts again once uncovered. Losing focus, in contrast, forgets the
  // key.
  EXPECT_EQ(Left(), (Vec2{0, 1}));
  LoseFocus();
  Steps(10);
  EXPECT_EQ(Left(), Vec2{});
}

}  // namespace
}  // namespace yard
