/*
 * Measures and places children along one axis. MeasureChildren sums their needed lengths and takes
 * the largest breadth; ContentSize adds the padding to that, and OnArrange cuts the padded area
 * into slots from the same figures.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(RowLayout)
YARD_COMPONENT(ColumnLayout)

Vec2 LineLayout::ContentSize(Vec2 given) const {
  const Measure line = MeasureChildren(given - padding.Size());
  return padding.Size() +
         (isRow ? Vec2{line.length, line.breadth} : Vec2{line.breadth, line.length});
}

void LineLayout::OnArrange() {
  const Rect room = padding.Inside(Area());
  const Measure line = MeasureChildren(room.Size());
  const float spare = Along(room.Size()) - line.length;
  const float share =
      line.stretchers > 0 ? std::max(spare, 0.0f) / static_cast<float>(line.stretchers) : 0;

  // Offsets run from the line's start, which for a column is the top (max.y), hence 1 - align.y:
  // with 40 to spare, align.y 1 gives 0 and 0.5 gives 20.
  float offset = share > 0 ? 0 : spare * (isRow ? align.align.x : 1 - align.align.y);
  ForEachLaidOutChild(GetObject(), [&](UiRect& child) {
    const float end =
        offset + Along(child.NeededRoom(room.Size())) + (Stretches(child) ? share : 0);
    child.SetSlot(isRow ? Rect{{room.min.x + offset, room.min.y}, {room.min.x + end, room.max.y}}
                        : Rect{{room.min.x, room.max.y - end}, {room.max.x, room.max.y - offset}});
    offset = end + spacing;
  });
}

LineLayout::Measure LineLayout::MeasureChildren(Vec2 offered) const {
  Measure line;
  float gap = 0;
  ForEachLaidOutChild(GetObject(), [&](const UiRect& child) {
    const Vec2 needed = child.NeededRoom(offered);
    // The gap is 0 for the first child only: three of 10 with spacing 2 make 34.
    line.length += std::exchange(gap, spacing) + Along(needed);
    line.breadth = std::max(line.breadth, isRow ? needed.y : needed.x);
    if (Stretches(child)) ++line.stretchers;
  });
  return line;
}

}  // namespace yard
