#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/views/Drawable.h"

namespace yard {

/// A line through a few points, whose colour changes along its length.
class LineView : public Drawable {
 public:
  std::vector<Vec2> points;
  /// When set, the line runs through these as they are drawn, and `points` is not used.
  std::vector<Handle<Object>> through;
  bool worldSpace = true;  ///< Otherwise the points and the width are the object's own.
  float width = 0.1f;
  Color startColor;
  Color endColor;
  bool additive = false;
  YARD_FIELDS(LineView, Drawable, points, through, worldSpace, width, startColor, endColor,
              additive)

  void Draw(Painter& painter) const override;

 private:
  /// Kept between frames for its memory.
  mutable std::vector<LinePoint> line;
};

}  // namespace yard
