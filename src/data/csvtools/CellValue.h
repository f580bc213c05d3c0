/*
 * Turns one cell's text into a value of the field's type, with the parser picked from that type at
 * compile time. Two concepts tell single values from lists, and the list parser hands each piece
 * to the scalar one. An empty optional means the text does not fit, and the caller decides how to
 * report that.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/import/CellText.h"
#include "engine/base/Describe.h"

// The field types that one cell can hold.

namespace yard {

template <class T>
concept CellScalar = std::is_arithmetic_v<T> || DescribedEnum<T> || std::is_same_v<T, std::string>;

// A std::string has a value_type too, but it is no vector, so it counts as a scalar and not as a
// list.
template <class T>
concept CellList =
    CellScalar<typename T::value_type> && std::is_same_v<T, std::vector<typename T::value_type>>;

/// The nearest integer, a half going to the even one; none when it does not fit.
template <class Integer>
std::optional<Integer> ParseRounded(std::string_view cell) {
  const std::optional<float> value = ParseNumber<float>(cell);
  if (!value) return std::nullopt;
  const float rounded = std::nearbyint(*value);
  const auto lowest = static_cast<float>(std::numeric_limits<Integer>::min());
  // The upper bound is the negated minimum because max() may have no exact float: for int32_t,
  // 2147483647 rounds to 2147483648, and a `>` test would let that value reach an overflowing
  // cast.
  if (rounded < lowest || rounded >= -lowest) return std::nullopt;
  return static_cast<Integer>(rounded);
}

template <CellScalar T>
std::optional<T> ParseCell(std::string_view cell) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(cell);
  } else if constexpr (std::is_same_v<T, bool>) {
    return ParseBool(cell);
  } else if constexpr (DescribedEnum<T>) {
    return EnumFromName<T>(cell);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    // Only a cell with a point goes through float, which keeps "16777217" exact, while
    // "16777217.0" becomes 16777216.
    return cell.find('.') == std::string_view::npos ? ParseNumber<T>(cell) : ParseRounded<T>(cell);
  } else {
    return ParseNumber<T>(cell);
  }
}

/// Elements are separated by "," or "~".
template <CellList List>
std::optional<List> ParseCell(std::string_view cell) {
  List list;
  for (size_t start = 0; start <= cell.size();) {
    const size_t end = std::min(cell.find_first_of(",~", start), cell.size());
    const auto element = ParseCell<typename List::value_type>(cell.substr(start, end - start));
    // One bad element rejects the whole list. A trailing separator counts as a further empty
    // element, so "1,2," gives none for a list of numbers.
    if (!element) return std::nullopt;
    list.push_back(*element);
    start = end + 1;
  }
  return list;
}

}  // namespace yard
