/*
 * Draws copies of one sprite at a fixed spacing along the line between two objects, working
 * everything out anew from their draw positions on each call.
 */
#include "engine/content/ComponentType.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/views/Drawable.h"
#include "engine/scene/Object.h"

namespace yard {

/// A taut chain between two objects. Its links keep their places counted from the first.
class ChainView final : public Drawable {
 public:
  // Draw divides by the spacing, so zero must not get through.
  void CheckContent() const override {
    if (!link || spacing <= 0) throw ContentError("needs a link, and a spacing above 0");
  }

  void Draw(Painter& painter) const override {
    const Vec2 start = from->DrawMatrix().origin;
    const Vec2 span = to->DrawMatrix().origin - start;
    Affine at = Affine::From(start, span.Angle(), Vec2{1, 1} / kSvgUnitsPerArenaUnit);
    // The cast rounds down: a span of 10 at a spacing of 3 gives links at 3, 6 and 9. A span
    // shorter than one spacing draws nothing.
    for (auto links = static_cast<int>(span.Length() / spacing); links > 0; --links) {
      at.origin += span.Normalized() * spacing;
      painter.DrawSprite(*link, at);
    }
  }

 private:
  Handle<Object> from;
  Handle<Object> to;
  const Sprite* link = nullptr;
  float spacing = 0;
  YARD_FIELDS(ChainView, Drawable, from, to, link, spacing)
};

YARD_COMPONENT(ChainView)

}  // namespace yard
