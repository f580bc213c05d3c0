#pragma once

#include "engine/ui/layout/UiRect.h"

namespace yard {

/// Puts its active children in equal cells, row by row. Each is anchored within its own cell.
class GridLayout : public UiElement {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// With 0, as many as fit.
  int columns = 0;
  Margins padding;
  /// Where the rows sit in the area, a short last one included.
  Anchor align;
  YARD_FIELDS(GridLayout, UiElement, cellSize, spacing, columns, padding, align)

  Vec2 ContentSize(Vec2 given) const override;
  void CheckContent() const override;

 private:
  void OnArrange() override;
  int ColumnsIn(float width) const;
  /// Of so many cells, in rows of `perRow`.
  Vec2 BlockSize(int count, int perRow) const;
};

}  // namespace yard
