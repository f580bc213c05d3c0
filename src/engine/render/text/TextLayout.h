#pragma once

#include "engine/render/Picture.h"
#include "engine/render/text/ColorSpans.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/Text.h"

namespace yard {

/// A text shaped, broken into lines and fitted to its box.
class TextLayout {
 public:
  explicit TextLayout(const Text& text);

  const TextMetrics& Metrics() const { return metrics; }

  /// At `scale` pixels for a unit. `area` is set to where the picture goes, in units from the
  /// lower left corner of the lines.
  Picture Render(float scale, Rect& area) const;

 private:
  /// From one baseline to the next, as a share of the size. It is the same in all scripts, so a
  /// label that fits its box in one language does in all.
  static constexpr float kLineHeight = 1.22f;

  void Fit(Vec2 box);
  /// Lays the lines out at this size, and says whether they fit.
  bool Try(float fontSize, Vec2 box);

  TextStyle style;
  ColorSpans content;
  LayoutPointer layout;
  TextMetrics metrics;
};

}  // namespace yard
