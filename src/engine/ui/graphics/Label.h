#pragma once

#include "engine/render/text/Text.h"
#include "engine/ui/graphics/Graphic.h"

namespace yard {

/// A text in its object's rectangle. `<color=#rrggbb>` and `</color>` colour a part of it.
class Label : public Graphic {
 public:
  std::string text;
  float size = TextStyle{}.size;
  /// It shrinks as far as this to fit.
  float minSize = 18;
  /// Shares of the size; 0 for none.
  float outline = TextStyle{}.outline;
  float shadow = 0;
  Color outlineColor = kInk;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;
  /// For a text that is in one language whatever the interface's is.
  std::string language;
  YARD_FIELDS(Label, Graphic, text, size, minSize, outline, shadow, outlineColor, align,
              verticalAlign, wrap, language)

  /// How the text comes out in its area.
  const TextMetrics& Metrics() const { return Prepared(shown, Area().Size()).Metrics(); }

  Vec2 ContentSize(Vec2 given) const override;
  void Draw(const Brush& brush) const override;

 private:
  const Text& Prepared(Text& cache, Vec2 box) const;

  mutable Text shown;
  mutable Text measured;
};

/// The active labels that do not come out whole, each as its path and its text.
struct LabelFaults {
  static LabelFaults Find(World& world);

  std::vector<std::string> missingGlyphs;
  std::vector<std::string> overflowing;
};

}  // namespace yard
