/*
 * Sorts SDL events by type into a queue of input events and a table of key states. The handlers
 * append to `waiting` and set `now` and `sinceLastFrame`; OnInput then publishes both, swapping
 * the queue into `events` and settling `thisFrame`. The mouse position and `wasPadUsedLast` are
 * not held back for the frame: they change as SDL's events arrive.
 */
#include "engine/input/Input.h"

#include <SDL_events.h>

#include <utility>

namespace yard {
namespace {

using Kind = InputEvent::Kind;

std::optional<Key> KeyAt(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
    // Relies on both enums listing the letters in the same unbroken order: SDL_SCANCODE_C is 2
    // past SDL_SCANCODE_A, which gives Key::C.
    return static_cast<Key>(place - SDL_SCANCODE_A);
  }
  constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
      {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right},
      {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter},
      {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_LSHIFT, Key::LeftShift},
      {SDL_SCANCODE_RSHIFT, Key::RightShift},
  };
  for (const auto& [scancode, key] : kOthers) {
    if (scancode == place) return key;
  }
  return std::nullopt;
}

}  // namespace

void Input::Receive(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return ReceiveMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                          event.button.which, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return ReceiveMouse(Kind::Move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return ReceiveWheel(event);
    case SDL_FINGERDOWN:
      return ReceiveFinger(Kind::Press, event);
    case SDL_FINGERMOTION:
      return ReceiveFinger(Kind::Move, event);
    case SDL_FINGERUP:
      return ReceiveFinger(Kind::Release, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ReceiveKey(event);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return ReceivePad(event);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) mouse.reset();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGo();
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      return LetGo();
    default:
      return;
  }
}

void Input::SetWindowSize(Vec2 size) {
  if (size.x > 0 && size.y > 0) windowSize = size;
}

void Input::OnInput() {
  events.swap(waiting);
  waiting.clear();
  for (KeyState& key : keys) {
    // A key pressed as number 7 and released before the frame has `now` 0 and `sinceLastFrame` 7,
    // so it reads 7 in this frame and 0 in the next. A held key keeps its 7 through `now`.
    key.thisFrame = std::max(key.now, std::exchange(key.sinceLastFrame, 0));
  }
}

void Input::ReceiveMouse(Kind kind, uint32_t device, int x, int y) {
  // SDL repeats touches as mouse events, and can repeat the mouse as touches.
  if (device == SDL_TOUCH_MOUSEID) return;
  if (kind == Kind::Press) wasPadUsedLast = false;
  mouse = Vec2{static_cast<float>(x), static_cast<float>(y)};
  waiting.push_back({.kind = kind, .position = *mouse});
}

void Input::ReceiveFinger(Kind kind, const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  if (kind == Kind::Press) wasPadUsedLast = false;
  mouse.reset();
  // SDL gives a finger's place as a share of the window, so 0.5 across a width of 1280 becomes
  // 640.
  waiting.push_back({.kind = kind,
                     .pointer = {.isFinger = true, .finger = touch.fingerId},
                     .position = Vec2{touch.x, touch.y} * windowSize});
}

void Input::ReceiveWheel(const SDL_Event& event) {
  if (!mouse) return;
  const SDL_MouseWheelEvent& wheel = event.wheel;
  // SDL counts the wheel's y upwards, so it is subtracted: a y of -1 gives 1 notch onwards.
  const float precise = wheel.preciseX - wheel.preciseY;
  const float notches = precise != 0 ? precise : static_cast<float>(wheel.x - wheel.y);
  waiting.push_back({.kind = Kind::Wheel, .position = *mouse, .notches = notches});
}

void Input::ReceiveKey(const SDL_Event& event) {
  const std::optional<Key> key = KeyAt(event.key.keysym.scancode);
  if (!key || event.key.repeat != 0) return;
  // Comes before the test for Alt, so that a key let go while Alt is held does not stay down.
  if (event.type == SDL_KEYUP) {
    Release(*key);
  } else if ((event.key.keysym.mod & KMOD_ALT) == 0) {  // With Alt it is meant for the window.
    wasPadUsedLast = false;
    Press(*key);
  }
}

void Input::Press(Key key) {
  KeyState& state = keys[static_cast<size_t>(key)];
  // Counts from 1, since 0 means that the key is up.
  state.now = state.sinceLastFrame = ++pressCount;
  waiting.push_back({.kind = Kind::KeyPress, .key = key});
}

void Input::LetGo() {
  // Clears `thisFrame` too, so keys read as up at once, while events already waiting stay queued
  // ahead of the LetGo.
  keys = {};
  for (Pad& pad : pads) pad.stick = {};
  mouse.reset();
  waiting.push_back({.kind = Kind::LetGo});
}

}  // namespace yard
