#include "engine/ui/graphics/Label.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Interface.h"

namespace yard {

YARD_COMPONENT(Label)

Vec2 Label::ContentSize(Vec2 given) const {
  const float rim = 2 * outline * size + 1;
  return Prepared(measured, given).Metrics().size + Vec2{rim, rim};
}

void Label::Draw(const Brush& brush) const {
  if (text.empty()) return;
  // Alpha goes in the tint, so that a fade does not render the text anew in each frame.
  brush.painter.DrawText(Prepared(shown, Area().Size()), brush.at, Area(),
                         brush.Tinted(kWhite.WithAlpha(color.a)));
}

const Text& Label::Prepared(Text& cache, Vec2 box) const {
  const TextStyle style{.size = size,
                        .minSize = std::min(minSize, size),
                        .color = color.WithAlpha(1),
                        .outline = outline,
                        .shadow = shadow,
                        .outlineColor = outlineColor,
                        .align = align,
                        .verticalAlign = verticalAlign,
                        .wrap = wrap};
  // The box of a moving label wobbles in its last digits, which must not count as a change.
  const Vec2 steadyBox{std::round(box.x), std::round(box.y)};
  cache.Set(text, style, steadyBox, language.empty() ? GetInterface().language : language);
  return cache;
}

LabelFaults LabelFaults::Find(World& world) {
  world.Use<Interface>().Arrange();
  LabelFaults faults;
  world.ForEachActive<Label>([&](const Label& label) {
    if (!label.IsRunning() || label.text.empty()) return;
    const std::string entry = fmt::format("{}: {}", label.GetObject().Path(), label.text);
    if (label.Metrics().missingGlyphs > 0) faults.missingGlyphs.push_back(entry);
    if (label.Metrics().overflows) faults.overflowing.push_back(entry);
  });
  return faults;
}

}  // namespace yard
