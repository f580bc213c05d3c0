/*
 * Keeps running start offsets, one more than there are cells, so the last is the length of a lap.
 * Lookups split a place or an offset into whole laps and a remainder within the first.
 */
#include "engine/ui/scrolling/CellStrip.h"

#include <algorithm>
#include <cmath>

namespace yard {

void CellStrip::Measure(int count, float gap, FunctionRef<float(int)> sizeOf) {
  // Cells of no size would never fill the view.
  constexpr float kSmallestPitch = 1;
  spacing = gap;
  starts.assign(1, 0);
  for (int i = 0; i < count; ++i) {
    // Sizes 50 and 30 with a gap of 10 give starts 0, 60 and 100.
    starts.push_back(starts.back() + std::max(sizeOf(i) + spacing, kSmallestPitch));
  }
}

float CellStrip::Start(int place) const {
  const int index = DataIndex(place);
  const int laps = (place - index) / Count();
  return static_cast<float>(laps) * Lap() + starts[index];
}

float CellStrip::Size(int place) const {
  const int index = DataIndex(place);
  return starts[index + 1] - starts[index] - spacing;
}

int CellStrip::PlaceAt(float offset) const {
  const float shifted = offset + spacing / 2;
  // Floor also serves negative offsets: with those starts, -20 shifts to -15, which is lap -1 and
  // 85 within it, so place -1.
  const float laps = std::floor(shifted / Lap());
  const auto next = std::upper_bound(starts.begin(), starts.end(), shifted - laps * Lap());
  return static_cast<int>(laps) * Count() + static_cast<int>(next - starts.begin()) - 1;
}

}  // namespace yard
