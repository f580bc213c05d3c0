#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/views/Drawable.h"

namespace yard {

/// A ribbon that follows its object and tapers away behind it. It starts afresh when enabled.
class TrailView : public Drawable {
 public:
  float seconds = 0.25f;  ///< How long each piece lasts.
  float width = 0.4f;
  float endWidth = 0;
  Color startColor;
  Color endColor = kWhite.WithAlpha(0);
  bool additive = false;
  bool emitting = true;    ///< While off, what is there fades and nothing is added.
  float jumpDistance = 8;  ///< A longer move in one frame is a teleport, and leaves no ribbon.
  YARD_FIELDS(TrailView, Drawable, seconds, width, endWidth, startColor, endColor, additive,
              emitting, jumpDistance)

  void Clear() { marks.clear(); }
  void Draw(Painter& painter) const override;

 private:
  struct Mark {
    Vec2 position;
    double time = 0;
  };

  void OnEnable() override;
  void OnLateFrame() override;

  std::vector<Mark> marks;  ///< Oldest first.
  /// Kept between frames for its memory.
  mutable std::vector<LinePoint> line;
};

}  // namespace yard
