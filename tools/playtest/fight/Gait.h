#pragma once

#include <cstdint>

namespace yard {

/// How a lone fighter stands, runs and jumps on a flat floor. Lengths are in arena units.
struct Gait {
  /// The head's lowest height in ten idle seconds, as a share of its upright height.
  float restHeight = 0;
  float restDrift = 0;
  /// Units a second.
  float runRight = 0;
  float runLeft = 0;
  /// How far the hip rises: in a jump from rest, and in eight seconds of pushing up with no jump.
  float jumpHeight = 0;
  float hoverHeight = 0;
  float maxJointGap = 0;
};

Gait MeasureGait(int weapon, uint64_t seed);

}  // namespace yard
