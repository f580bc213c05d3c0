/*
 * Draws a text as one quad from a cached picture. The cache key joins the text's own key with the
 * exact bits of the render scale, and a miss runs TextLayout, so moving or fading a text at a
 * constant scale reuses the picture.
 */
#include <bit>

#include "engine/render/Batch.h"
#include "engine/render/Hash.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/text/Text.h"
#include "engine/render/text/TextLayout.h"

namespace yard {
namespace {

/// The lower left corner of the text's lines.
Vec2 Place(const Text& text, const Rect& box) {
  const TextStyle& style = text.Style();
  const Vec2 share{ShareBefore(style.align), ShareBelow(style.verticalAlign)};
  return box.min + (box.Size() - text.Metrics().size) * share;
}

}  // namespace

void Painter::DrawText(const Text& text, const Affine& at, const Rect& box, const Paint& paint) {
  Paint faded = paint;
  faded.tint.a *= text.Style().color.a;
  if (text.String().empty() || faded.tint.a <= 0) return;

  const TextMetrics& metrics = text.Metrics();
  Affine toPixels = view * at * Affine::From(Place(text, box));
  // A margin of one font size around the lines, so that glyphs reaching beyond them do not vanish
  // early at the clip's edge.
  const Vec2 reach{metrics.fontSize, metrics.fontSize};
  if (!IsInSight(toPixels, {-reach, metrics.size + reach})) return;

  const float scale = text.RenderScale(std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length()),
                                       view.yAxis.Length());
  const uint64_t key = MixedHash(text.key, std::bit_cast<uint32_t>(scale));
  const auto& entry = textures->Get(key, paint.grey, [&] {
    TextureCache::Source source;
    source.picture = TextLayout(text).Render(scale, source.area);
    return source;
  });

  // At its own size, text is sharpest with its pixels on those of the screen.
  if (std::abs(toPixels.xAxis.x - scale) < scale * 1e-4f) {
    toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};
  }
  batch->Use(entry.texture.get());
  // The vertical texture coordinates are swapped because the picture's first row is its top, while
  // y points up here.
  batch->AddRect(toPixels, entry.area, {{0, 1}, {1, 0}}, Batch::Shade(faded));
}

}  // namespace yard
