// The game pads' part of Input.

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace yard {
namespace {

constexpr float kAxisEnd = SDL_JOYSTICK_AXIS_MAX;

std::optional<Key> KeyOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::PadA;
    case SDL_CONTROLLER_BUTTON_X:
      return Key::PadX;
    case SDL_CONTROLLER_BUTTON_Y:
      return Key::PadY;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::PadStart;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

bool IsPushed(Vec2 stick) { return stick.Length() > Input::kPadDeadZone; }

}  // namespace

Input::~Input() {
  // Once the maker of virtual pads has stopped SDL's pads, these are closed and not found.
  for (const Pad& pad : pads) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad.id));
  if (padSource == PadSource::Any) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Input::TakePads(PadSource source) {
  if (padSource != PadSource::None || source == PadSource::None) return;
  // Whatever makes virtual pads starts SDL's pads, and only while it needs them: each start loads
  // the device manager's library, and a test that runs many games would load it for each of them.
  if (source == PadSource::Any && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    return LogWarning("There are no game pads: {}", SDL_GetError());
  }
  padSource = source;
  // Pads plugged in before SDL's pads started come as events, but not those from before this game.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (SDL_IsGameController(device)) AddPad(device);
  }
}

Vec2 Input::PadStick(size_t place) const {
  const auto pad =
      std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.place == place; });
  if (pad == pads.end() || !IsPushed(pad->stick)) return {};
  return MoveTowards({}, pad->stick, 1);
}

void Input::ReceivePad(const SDL_Event& event) {
  if (padSource == PadSource::None) return;
  if (event.type == SDL_CONTROLLERDEVICEADDED) return AddPad(event.cdevice.which);
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) return RemovePad(event.cdevice.which);

  const auto pad = std::find_if(pads.begin(), pads.end(), [&](const Pad& p) {
    return p.id ==
           (event.type == SDL_CONTROLLERAXISMOTION ? event.caxis.which : event.cbutton.which);
  });
  if (pad == pads.end()) return;
  if (event.type == SDL_CONTROLLERAXISMOTION) {
    const bool wasPushed = IsPushed(pad->stick);
    const float value = static_cast<float>(event.caxis.value) / kAxisEnd;
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad->stick.x = value;
    if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad->stick.y = -value;
    if (!wasPushed && IsPushed(pad->stick)) wasPadUsedLast = true;
    return;
  }

  const std::optional<Key> key = KeyOf(event.cbutton.button);
  if (event.type == SDL_CONTROLLERBUTTONUP) {
    if (key) Release(*key);
  } else {
    wasPadUsedLast = true;
    if (key) Press(*key);
  }
}

void Input::AddPad(int deviceIndex) {
  if (padSource == PadSource::Virtual && !SDL_JoystickIsVirtual(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return LogWarning("A game pad would not open: {}", SDL_GetError());
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (std::any_of(pads.begin(), pads.end(), [&](const Pad& pad) { return pad.id == id; })) {
    return SDL_GameControllerClose(controller);
  }
  size_t place = 0;
  while (
      std::any_of(pads.begin(), pads.end(), [&](const Pad& pad) { return pad.place == place; })) {
    ++place;
  }
  // What it did before it was open made no events.
  const auto axis = [&](SDL_GameControllerAxis which) {
    return static_cast<float>(SDL_GameControllerGetAxis(controller, which)) / kAxisEnd;
  };
  pads.push_back({.id = id,
                  .place = place,
                  .stick = {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)}});
}

void Input::RemovePad(int32_t id) {
  // SDL has let go of its buttons and stick already.
  SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  std::erase_if(pads, [&](const Pad& pad) { return pad.id == id; });
}

}  // namespace yard
