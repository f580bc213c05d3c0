#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Reading values from the text of a cell, the same in every culture.

namespace yard {

std::string_view TrimEnd(std::string_view text, std::string_view characters = " \t");
std::string_view Trim(std::string_view text, std::string_view characters = " \t");
std::string AsciiLower(std::string_view text);

/// "True" or "False", in any letter case.
std::optional<bool> ParseBool(std::string_view cell);

/// None unless the whole cell, blanks aside, is a finite number that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view cell) {
  cell = Trim(cell);
  if (cell.starts_with('+') && !cell.starts_with("+-")) cell.remove_prefix(1);
  Number value{};
  const char* end = cell.data() + cell.size();
  const auto result = std::from_chars(cell.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace yard
