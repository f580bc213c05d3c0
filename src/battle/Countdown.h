#pragma once

namespace yard {

/// Counts one physics step off a counter that stops at 0. True on the step that takes it from 2 to
/// 1, which is when a timed effect ends: one armed with 75 ends 74 steps later.
constexpr bool CountDown(int& counter) { return counter > 0 && --counter == 1; }

}  // namespace yard
