#pragma once

#include "engine/ui/layout/UiRect.h"

namespace yard {

/// Puts its active children one after another. Each is anchored within its own slot, and those that
/// stretch along the line share the room that is left.
class LineLayout : public UiElement {
 public:
  float spacing = 0;
  Margins padding;
  /// Where the line sits when it is shorter than the area.
  Anchor align;
  YARD_FIELDS(LineLayout, UiElement, spacing, padding, align)

  Vec2 ContentSize(Vec2 given) const override;

 protected:
  explicit LineLayout(bool isRow) : isRow(isRow) {}

 private:
  struct Measure {
    float length = 0;
    float breadth = 0;
    int stretchers = 0;
  };

  void OnArrange() override;
  Measure MeasureChildren(Vec2 offered) const;
  float Along(Vec2 vector) const { return isRow ? vector.x : vector.y; }
  bool Stretches(const UiRect& rect) const { return Along(rect.anchor.max - rect.anchor.min) != 0; }

  bool isRow;
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(true) {}
  YARD_FIELDS(RowLayout, LineLayout)
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(false) {}
  YARD_FIELDS(ColumnLayout, LineLayout)
};

}  // namespace yard
