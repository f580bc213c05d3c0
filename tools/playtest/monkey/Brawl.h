#pragma once

#include <cstdint>

namespace yard {

class Session;

/// Fights the nearest enemy with the left stick, until the round is over, something covers the
/// stick, or `seconds` have passed.
void Brawl(Session& session, double seconds, uint64_t seed);

}  // namespace yard
