/*
 * Sizes a grid and gives each laid-out child a slot, from left to right and from the top row down.
 * Measuring and arranging share ColumnsIn and BlockSize, so equal widths give equal columns.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(GridLayout)

Vec2 GridLayout::ContentSize(Vec2 given) const {
  return padding.Size() +
         BlockSize(CountLaidOutChildren(GetObject()), ColumnsIn(given.x - padding.Size().x));
}

void GridLayout::CheckContent() const {
  if (cellSize.x <= 0 || cellSize.y <= 0) throw ContentError("cellSize must be above 0");
}

void GridLayout::OnArrange() {
  const Rect room = padding.Inside(Area());
  const int count = CountLaidOutChildren(GetObject());
  const int perRow = ColumnsIn(room.Width());
  const float top = AlignIn(room, BlockSize(count, perRow), align.align).max.y;
  const Vec2 pitch = cellSize + spacing;

  int index = 0;
  ForEachLaidOutChild(GetObject(), [&](UiRect& child) {
    const int row = index / perRow;
    const int column = index++ % perRow;
    // Each row is aligned by itself: with 5 children in rows of 3, the second is placed as a block
    // of 2.
    const float left = AlignIn(room, BlockSize(count - row * perRow, perRow), align.align).min.x;
    const Vec2 corner{left + pitch.x * static_cast<float>(column),
                      top - pitch.y * static_cast<float>(row) - cellSize.y};
    child.SetSlot({corner, corner + cellSize});
  });
}

int GridLayout::ColumnsIn(float width) const {
  constexpr float kRounding = 0.01f;
  if (columns > 0) return columns;
  // The last cell needs no spacing after it, so one is added to the width: 320 with cells of 100
  // and spacing of 10 gives 330 / 110 = 3. At least 1, since OnArrange divides by it.
  return std::max(1, static_cast<int>((width + spacing.x + kRounding) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::BlockSize(int count, int perRow) const {
  if (count == 0) return {};
  // Rounds up: 7 cells in rows of 3 take 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  const Vec2 cells{static_cast<float>(std::min(count, perRow)), static_cast<float>(rows)};
  return cells * (cellSize + spacing) - spacing;
}

}  // namespace yard
