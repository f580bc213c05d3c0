#pragma once

#include <cstdint>

#include "engine/base/Random.h"

namespace yard {

/// One hash from two, in which their order matters.
inline uint64_t MixedHash(uint64_t hash, uint64_t more) { return Random(hash).Next() ^ more; }

}  // namespace yard
