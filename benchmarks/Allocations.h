#pragma once

#include <cstdint>

namespace yard {

/// How often this thread has called `new`. Box2D calls `malloc`, so its own are not among them.
int64_t AllocationCount();

}  // namespace yard
