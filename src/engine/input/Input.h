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

/// Which game pads are played with. A test takes only SDL's virtual ones, which it makes itself,
/// and which also start and stop SDL's pads.
enum class PadSource { None, Virtual, Any };

/// Turns the window's mouse, touch and key events, and the game pads', into each frame's pointer
/// events and key states.
class Input : public System {
 public:
  /// A stick that is let go rests a little off its middle.
  static constexpr float kPadDeadZone = 0.15f;

  Input() = default;
  ~Input() override;

  /// Takes effect in the next frame. Events that are not input are ignored.
  void Receive(const SDL_Event& event);
  /// Before the first event. Pads that are already there are taken at once, or come as events.
  void TakePads(PadSource source);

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

  /// The left stick of the pad in this place, no longer than 1, with y up, and zero within the
  /// dead zone or for no pad. Each pad takes the first free place when it comes, and keeps it.
  Vec2 PadStick(size_t place) const;
  /// Whether the latest press of a key, button or pointer, or push of a stick, was on a pad.
  bool WasPadUsedLast() const { return wasPadUsedLast; }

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
  void ReceivePad(const SDL_Event& event);
  void AddPad(int deviceIndex);
  void RemovePad(int32_t id);
  void Press(Key key);
  void Release(Key key) { keys[static_cast<size_t>(key)].now = 0; }
  void LetGo();

  struct Pad {
    int32_t id = 0;  ///< SDL's instance id.
    size_t place = 0;
    Vec2 stick;  ///< As it stands, which may be longer than 1 on a diagonal.
  };

  Vec2 windowSize{1280, 720};
  std::optional<Vec2> mouse;
  std::vector<InputEvent> waiting;
  std::vector<InputEvent> events;
  std::array<KeyState, kKeyCount> keys;
  uint64_t pressCount = 0;
  PadSource padSource = PadSource::None;
  std::vector<Pad> pads;
  bool wasPadUsedLast = false;
};

}  // namespace yard
