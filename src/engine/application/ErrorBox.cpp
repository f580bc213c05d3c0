#include "engine/application/ErrorBox.h"

#include <SDL.h>

#include <string_view>

namespace yard {
namespace {

bool HasDisplay() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  for (const std::string_view unseen : {"offscreen", "dummy"}) {
    if (driver && driver == unseen) return false;
  }
  return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
  if (!HasDisplay()) return;
  // Should it fail, the terminal and the log have the message all the same.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace yard
