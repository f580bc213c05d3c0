/*
 * Rebuilds the line on each draw and colours each point by its share of the length covered so far.
 */
#include "engine/render/views/LineView.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(LineView)

void LineView::Draw(Painter& painter) const {
  line.clear();
  for (const Handle<Object>& object : through) {
    if (object) line.push_back({object->DrawMatrix().origin, width});
  }
  // Tests `through` itself, so when all its objects are gone nothing is drawn, rather than
  // `points`.
  if (through.empty()) {
    for (const Vec2 point : points) line.push_back({point, width});
  }

  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    length += Distance(line[i - 1].position, line[i].position);
  }
  // Fewer than two points end here, as do coinciding ones, which would divide by zero below.
  if (length <= 0) return;
  float covered = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (i > 0) covered += Distance(line[i - 1].position, line[i].position);
    line[i].color = Lerp(startColor, endColor, covered / length);
  }

  const bool inWorld = worldSpace || !through.empty();
  painter.DrawLine(inWorld ? Affine{} : GetObject().DrawMatrix(), line, {.additive = additive});
}

}  // namespace yard
