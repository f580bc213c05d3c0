#include <pango/pangocairo.h>

#include "engine/base/Affine.h"
#include "engine/render/CairoContext.h"
#include "engine/render/text/TextLayout.h"

namespace yard {
namespace {

/// From the middle of a line down to its baseline, as a share of the size: centres capitals.
constexpr float kBaselineDrop = 0.37f;
/// The longest side of a texture that every graphics device takes.
constexpr float kMostPixels = 4096;
/// Pixels by which a curve may be off. Stroking is most of the work, and grows with precision.
constexpr double kTolerance = 0.15;

/// Glyphs of one face and one colour. Lengths are at the layout size, with y down.
struct Run {
  PangoGlyphItem* glyphs;
  Vec2 origin;
  Color color;
  float thickening;
};

float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

Rect InkOf(const Run& run) {
  PangoRectangle ink;
  pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
  const Vec2 corner = run.origin + Vec2{FromPango(ink.x), FromPango(ink.y)};
  return {corner, corner + Vec2{FromPango(ink.width), FromPango(ink.height)}};
}

/// Fills the run's glyphs, grown by `spread` on every side.
void Fill(cairo_t* cairo, const Run& run, float spread, Color color) {
  cairo_move_to(cairo, run.origin.x, run.origin.y);
  pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
  cairo_set_source_rgb(cairo, color.r, color.g, color.b);
  cairo_set_line_width(cairo, 2 * (run.thickening + spread));
  cairo_stroke_preserve(cairo);
  cairo_fill(cairo);
}

/// The outline, and the shadow that is the same shape dragged down by `drop`.
void PaintInk(cairo_t* cairo, std::span<const Run> runs, float outline, float drop, float scale,
              Color color) {
  cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
  for (const Run& run : runs) Fill(cairo, run, outline, kBlack);
  cairo_pattern_t* shape = cairo_pop_group(cairo);

  cairo_save(cairo);
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
  cairo_mask(cairo, shape);
  if (drop > 0) {
    cairo_translate(cairo, 0, std::round(drop * scale) / scale);
    cairo_mask(cairo, shape);
  }
  cairo_restore(cairo);
  cairo_pattern_destroy(shape);
}

}  // namespace

Picture TextLayout::Render(float scale, Rect& area) const {
  const float unit = metrics.fontSize / kLayoutSize;
  const Vec2 block = metrics.size / unit;

  // The origin is the lower left corner of the lines, so they lie at negative y.
  std::vector<Run> runs;
  Rect ink;
  float baseline = (kLineHeight / 2 + kBaselineDrop) * kLayoutSize - block.y;
  for (GSList* lines = pango_layout_get_lines_readonly(layout.get()); lines; lines = lines->next) {
    auto* line = static_cast<PangoLayoutLine*>(lines->data);
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    float x = (block.x - FromPango(extent.width)) * ShareBefore(style.align);
    for (GSList* items = line->runs; items; items = items->next) {
      auto* glyphs = static_cast<PangoGlyphItem*>(items->data);
      runs.push_back({glyphs,
                      {x, baseline},
                      content.ColorAt(glyphs->item->offset),
                      Thickening(glyphs->item->analysis.font) * kLayoutSize});
      const Rect own = InkOf(runs.back());
      const Vec2 grown{runs.back().thickening, runs.back().thickening};
      ink = ink.Including(own.min - grown).Including(own.max + grown);
      x += FromPango(pango_glyph_string_get_width(glyphs->glyphs));
    }
    baseline += kLineHeight * kLayoutSize;
  }

  const float outline = style.outline * kLayoutSize;
  const float drop = style.shadow * kLayoutSize;
  ink = {ink.min - Vec2{outline, outline}, ink.max + Vec2{outline, outline + drop}};
  // A clear pixel on each side, and one more for rounding.
  const float pixels =
      std::min(scale * unit, (kMostPixels - 4) / std::max(ink.Width(), ink.Height()));
  const Rect frame{{std::floor(ink.min.x * pixels) - 1, std::floor(ink.min.y * pixels) - 1},
                   {std::ceil(ink.max.x * pixels) + 1, std::ceil(ink.max.y * pixels) + 1}};
  area = Affine::Scaling(Vec2{unit, -unit} / pixels).Around(frame);

  Picture picture(static_cast<int>(frame.Width()), static_cast<int>(frame.Height()));
  const CairoContext context = DrawOn(picture);
  cairo_t* cairo = context.get();
  cairo_translate(cairo, -frame.min.x, -frame.min.y);
  cairo_scale(cairo, pixels, pixels);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_tolerance(cairo, kTolerance);
  if (outline > 0 || drop > 0) PaintInk(cairo, runs, outline, drop, pixels, style.outlineColor);
  for (const Run& run : runs) Fill(cairo, run, 0, run.color);
  return picture;
}

}  // namespace yard
