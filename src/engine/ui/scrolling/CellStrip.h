#pragma once

#include <vector>

#include "engine/base/FunctionRef.h"

namespace yard {

/// Where the cells of a list lie along it. The strip repeats without end in both directions: a
/// place counts cells from the first, through any number of laps.
class CellStrip {
 public:
  void Measure(int count, float gap, FunctionRef<float(int)> sizeOf);

  int Count() const { return static_cast<int>(starts.size()) - 1; }
  /// From the first cell to the first of the next lap.
  float Lap() const { return starts.back(); }
  /// From the start of the first cell to the end of the last.
  float Length() const { return Count() > 0 ? Lap() - spacing : 0; }

  // These need at least one cell.
  int DataIndex(int place) const { return (place % Count() + Count()) % Count(); }
  float Start(int place) const;
  float Size(int place) const;
  float Middle(int place) const { return Start(place) + Size(place) / 2; }
  /// The cell at this offset. The gaps are shared between their neighbours.
  int PlaceAt(float offset) const;

 private:
  std::vector<float> starts{0};
  float spacing = 0;
};

}  // namespace yard
