#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace yard {

/// A file of the game's content is missing or wrong.
class ContentError : public std::runtime_error {
 public:
  template <class... Args>
  explicit ContentError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Calls `action`. What it throws comes out as a ContentError that begins with `place`.
template <class Action>
decltype(auto) At(std::string_view place, const Action& action) {
  try {
    return action();
  } catch (const std::exception& error) {
    throw ContentError("{}: {}", place, error.what());
  }
}

}  // namespace yard
