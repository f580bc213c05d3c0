#pragma once

#include "engine/base/Describe.h"

namespace yard {

/// A key by its place on the keyboard, named after what a US layout prints there, or a button of
/// any game pad by its place (the bottom of the four is A). A pad's B and Back are Escape.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Left, Right, Space, Enter, Escape, LeftShift, RightShift,
  PadA, PadX, PadY, PadStart
};
BOOST_DESCRIBE_ENUM(Key,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Left, Right, Space, Enter, Escape, LeftShift, RightShift,
  PadA, PadX, PadY, PadStart)
// clang-format on

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::PadStart) + 1;

}  // namespace yard
