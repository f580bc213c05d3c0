#include "engine/application/ErrorBox.h"

#include <SDL.h>

#include <algorithm>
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

/// A box is as wide as its longest line, so a long message is broken between its words.
std::string Wrapped(std::string_view message) {
  constexpr size_t kMostColumns = 72;
  std::string wrapped;
  size_t column = 0;
  for (size_t at = 0; at < message.size();) {
    const size_t end = std::min(message.find_first_of(" \n", at), message.size());
    const std::string_view word = message.substr(at, end - at);
    if (column > 0 && column + 1 + word.size() > kMostColumns) {
      wrapped += '\n';
      column = 0;
    } else if (column > 0) {
      wrapped += ' ';
      ++column;
    }
    wrapped += word;
    column += word.size();
    if (end < message.size() && message[end] == '\n') {
      wrapped += '\n';
      column = 0;
    }
    at = end + 1;
  }
  return wrapped;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
  if (!HasDisplay()) return;
  // Should it fail, the terminal and the log have the message all the same.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr);
}

}  // namespace yard
