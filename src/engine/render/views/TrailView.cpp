/*
 * Records where the object is drawn as timed marks and joins them into a ribbon whose width and
 * colour change with age. OnLateFrame drops expired marks before it checks `emitting`, so a
 * stopped trail still runs out.
 */
#include "engine/render/views/TrailView.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(TrailView)

namespace {

/// Units. Shorter pieces point every way and would crumple the ribbon.
constexpr float kShortestPiece = 0.05f;
/// One for each frame.
constexpr float kMarksPerSecond = 60;

}  // namespace

void TrailView::OnEnable() {
  Drawable::OnEnable();
  Clear();
  marks.reserve(static_cast<size_t>(std::max(seconds, 0.0f) * kMarksPerSecond) + 1);
}

void TrailView::OnLateFrame() {
  const double now = Time().now;
  std::erase_if(marks, [&](const Mark& mark) { return now - mark.time >= seconds; });
  if (!emitting) return;

  const Vec2 position = GetObject().DrawMatrix().origin;
  if (!marks.empty()) {
    const float moved = Distance(marks.back().position, position);
    // No mark is stored, so the distance keeps growing from the last one: at 0.02 units a frame,
    // every third frame adds a mark.
    if (moved < kShortestPiece) return;
    if (moved > jumpDistance) Clear();
  }
  marks.push_back({position, now});
}

void TrailView::Draw(Painter& painter) const {
  // Also keeps the age below from being divided by zero.
  if (seconds <= 0) return;
  line.clear();
  for (const Mark& mark : marks) {
    const float age = Clamp01(static_cast<float>(Time().now - mark.time) / seconds);
    line.push_back({mark.position, Lerp(width, endWidth, age), Lerp(startColor, endColor, age)});
  }
  painter.DrawLine({}, line, {.additive = additive});
}

}  // namespace yard
