/*
 * Steps a 64-bit state and mixes its bits into a draw, from which the integer and float ranges are
 * derived.
 */
#include "engine/base/Random.h"

#include "engine/base/Math.h"

namespace yard {

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
  // Takes no draw, so the stream stays where it was.
  if (max <= min) return min;
  // Widened first: from -2000000000 to 2000000000 the count overflows an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

float Random::Value() {
  constexpr uint64_t kLargest = (1 << 24) - 1;  // A float holds 24 bits exactly.
  return static_cast<float>(Next() & kLargest) / static_cast<float>(kLargest);
}

}  // namespace yard
