#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Key.h"
#include "engine/scene/System.h"

union SDL_Event;

namespace yard {

/// The mouse, or one finger for as long as it touches.
struct PointerId {
  bool isFinger = false;
  int64_t finger = 0;

  bool operator==(const PointerId&) const = default;
};

/// One thing the player did.
struct InputEvent {
  /// `LetGo` ends every press without its effect: the window has lost the focus.
  enum class Kind { Press, Move, Release, Wheel, KeyPress, LetGo };

  Kind kind = Kind::Move;
  PointerId pointer = {};
  Vec2 position = {};  ///< In the window: from its upper left corner, with y down.
  float notches = 0;   ///< Of the wheel. Positive is onwards: down or right.
  Key key = Key::A;
};

/// Turns the window's mouse, touch and key events into each frame's pointer events and key states.
class Input : public System {
 public:
  /// Takes effect in the next frame. Events that are not input are ignored.
  void Receive(const SDL_Event& event);

  /// In the units of the mouse's events, which need not be pixels.
  Vec2 WindowSize() const { return windowSize; }
  void SetWindowSize(Vec2 size);

  /// What happened since the last frame, in order.
  std::span<const InputEvent> Events() const { return events; }
  /// None while the mouse is outside the window, or a finger was used last.
  std::optional<Vec2> MousePosition() const { return mouse; }

  /// A key that is pressed and released between two frames is down for one frame.
  bool IsDown(Key key) const { return PressOrder(key) != 0; }
  /// 0 for a key that is up; otherwise higher the later it was pressed.
  uint64_t PressOrder(Key key) const { return keys[static_cast<size_t>(key)].thisFrame; }

 private:
  /// Each is a press's number, or 0.
  struct KeyState {
    uint64_t now = 0;
    uint64_t sinceLastFrame = 0;
    uint64_t thisFrame = 0;
  };

  void OnInput() override;
  void ReceiveMouse(InputEvent::Kind kind, uint32_t device, int x, int y);
  void ReceiveFinger(InputEvent::Kind kind, const SDL_Event& event);
  void ReceiveWheel(const SDL_Event& event);
  void ReceiveKey(const SDL_Event& event);
  void LetGo();

  Vec2 windowSize{1280, 720};
  std::optional<Vec2> mouse;
  std::vector<InputEvent> waiting;
  std::vector<InputEvent> events;
  std::array<KeyState, kKeyCount> keys;
  uint64_t pressCount = 0;
};

}  // namespace yard
