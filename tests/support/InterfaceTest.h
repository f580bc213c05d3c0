#pragma once

#include <SDL_events.h>

#include "engine/ui/Interface.h"
#include "support/WorldTest.h"

namespace yard {

/// A world whose interface is worked through SDL's events. Points are in the interface's space,
/// in a window of the reference size.
class InterfaceTest : public WorldTest {
 protected:
  using WorldTest::WorldTest;

  /// A canvas with these children, after its first frame.
  Object& BuildCanvas(std::string_view children);

  // These take effect in the next frame.
  void Mouse(SDL_EventType type, Vec2 point, uint32_t device = 0);
  void Finger(SDL_EventType type, int finger, Vec2 point);
  void KeyEvent(SDL_EventType type, SDL_Scancode key, bool isRepeat = false);
  void LoseFocus();

  // These run frames.
  void Tap(Vec2 point);
  void TapKey(SDL_Scancode key);
  void Wheel(Vec2 point, int notchesDown);
  /// At an even speed, and then still for `restFrames` before letting go.
  void Drag(Vec2 from, Vec2 to, int frames, int restFrames = 0);

  /// In the interface's space.
  Rect RectOf(const Object& object) const;

  Input& input = world.Use<Input>();
  Interface& interface = world.Use<Interface>();
};

/// Within rounding.
testing::Matcher<Rect> IsRect(float left, float bottom, float right, float top);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace yard
