#pragma once

#include <SDL_joystick.h>

#include <array>
#include <string_view>

#include "engine/base/FunctionRef.h"
#include "engine/base/Math.h"

union SDL_Event;

namespace yard {

/// Game pads made by SDL, with no device behind them, that go through SDL's own handling of pads
/// as real ones do. Pads are numbered from 1.
class VirtualPads {
 public:
  static constexpr int kCount = 2;

  VirtualPads();
  ~VirtualPads();
  VirtualPads(const VirtualPads&) = delete;
  VirtualPads& operator=(const VirtualPads&) = delete;

  void Plug(int pad);
  void Unplug(int pad);
  /// The left stick, with y up. A `tilt` of length 1 is all the way.
  void SetStick(int pad, Vec2 tilt);
  /// By SDL's name for it: "a", "b", "x", "y", "start", "back".
  void SetButton(int pad, std::string_view name, bool isDown);

  /// Hands the pads' events that SDL has made of all this since the last time to `receive`.
  static void Deliver(FunctionRef<void(const SDL_Event&)> receive);

 private:
  /// The pad's place, empty while it is unplugged.
  SDL_Joystick*& Plugged(int pad);
  /// Throws while it is unplugged.
  SDL_Joystick*& PluggedIn(int pad);

  std::array<SDL_Joystick*, kCount> joysticks{};
};

}  // namespace yard
