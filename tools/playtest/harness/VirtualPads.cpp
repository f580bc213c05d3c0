/*
 * Feeds made-up pad input through SDL's virtual joysticks. Plug attaches and opens a device, the
 * setters change its state, and Deliver has SDL turn the changes into controller events and passes
 * them on. Until Deliver runs, nothing that was set reaches the receiver.
 */
#include "playtest/harness/VirtualPads.h"

#include <SDL.h>

#include "playtest/harness/Session.h"

namespace yard {
namespace {

constexpr float kAxisEnd = SDL_JOYSTICK_AXIS_MAX;

// Clamps first, so that a share beyond 1 cannot overflow Sint16: 1.2 gives 32767, 0.5 gives 16384
// and -1 gives -32767.
Sint16 AxisValue(float share) {
  return static_cast<Sint16>(std::lround(std::clamp(share, -1.0f, 1.0f) * kAxisEnd));
}

}  // namespace

VirtualPads::VirtualPads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    throw PlaytestFailure("SDL has no pads: {}", SDL_GetError());
  }
  // Whatever earlier pads left behind.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
}

VirtualPads::~VirtualPads() {
  // Joysticks are closed and detached while the subsystem is still up. The check keeps Unplug from
  // throwing for an empty place.
  for (int pad = 1; pad <= kCount; ++pad) {
    if (Plugged(pad)) Unplug(pad);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Returns a reference to the place itself, so that Plug and Unplug can fill and empty it. Pad 1 is
// at index 0.
SDL_Joystick*& VirtualPads::Plugged(int pad) {
  if (pad < 1 || pad > kCount) throw PlaytestFailure("there are only pads 1 to {}", kCount);
  return joysticks.at(static_cast<size_t>(pad - 1));
}

SDL_Joystick*& VirtualPads::PluggedIn(int pad) {
  SDL_Joystick*& joystick = Plugged(pad);
  if (!joystick) throw PlaytestFailure("pad {} is not plugged in", pad);
  return joystick;
}

void VirtualPads::Plug(int pad) {
  SDL_Joystick*& joystick = Plugged(pad);
  if (joystick) throw PlaytestFailure("pad {} is plugged in already", pad);
  SDL_VirtualJoystickDesc description{};
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // With the controller's own counts of axes and buttons, the setters can use SDL's controller
  // constants as joystick indices.
  description.naxes = SDL_CONTROLLER_AXIS_MAX;
  description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  description.name = "Virtual pad";
  const int device = SDL_JoystickAttachVirtualEx(&description);
  joystick = device < 0 ? nullptr : SDL_JoystickOpen(device);
  if (!joystick) throw PlaytestFailure("pad {} cannot be made: {}", pad, SDL_GetError());
}

void VirtualPads::Unplug(int pad) {
  SDL_Joystick*& joystick = PluggedIn(pad);
  // A device index can shift when another pad goes, but the instance id does not. It is read
  // before closing, and then serves to find the current index to detach.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  SDL_JoystickClose(std::exchange(joystick, nullptr));
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (SDL_JoystickGetDeviceInstanceID(device) != id) continue;
    SDL_JoystickDetachVirtual(device);
    return;
  }
}

void VirtualPads::SetStick(int pad, Vec2 tilt) {
  SDL_Joystick* joystick = PluggedIn(pad);
  // SDL's y is down.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, AxisValue(tilt.x));
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, AxisValue(-tilt.y));
}

void VirtualPads::SetButton(int pad, std::string_view name, bool isDown) {
  SDL_Joystick* joystick = PluggedIn(pad);
  // The copy adds the terminating null that SDL needs and a string_view may lack.
  const SDL_GameControllerButton button =
      SDL_GameControllerGetButtonFromString(std::string(name).c_str());
  if (button == SDL_CONTROLLER_BUTTON_INVALID)
    throw PlaytestFailure("a pad has no button {}", name);
  SDL_JoystickSetVirtualButton(joystick, button, isDown ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPads::Deliver(FunctionRef<void(const SDL_Event&)> receive) {
  // Updates SDL by hand, as no event loop does it here. The loop below takes only controller
  // events, pads coming and going included, and leaves other kinds in the queue.
  SDL_GameControllerUpdate();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                        SDL_CONTROLLERSENSORUPDATE) > 0) {
    receive(event);
  }
  // What the game takes is the controllers' events; the joysticks' would only pile up.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

}  // namespace yard
