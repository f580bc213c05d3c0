/*
 * Times a piece of work on the steady clock, which changes to the system time cannot disturb.
 */
#pragma once

#include <chrono>

#include "engine/base/FunctionRef.h"

namespace yard {

inline double SecondsFor(FunctionRef<void()> work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace yard
