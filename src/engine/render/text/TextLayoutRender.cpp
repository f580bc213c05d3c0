#include <pango/pangocairo.h>

#include "engine/base/Affine.h"
#include "engine/render/CairoContext.h"
#include "engine/render/text/Stencil.h"
#include "engine/render/text/TextLayout.h"

namespace yard {
namespace {

/// From the middle of a line down to its baseline, as a share of the size: centres capitals.
constexpr float kBaselineDrop = 0.37f;
/// The longest side of a texture that every graphics device takes.
constexpr float kMostPixels = 4096;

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

/// All the runs of one colour and thickening.
struct Group {
  Stencil stencil;
  Color color;
  float thickening;
};

/// `frame` is the picture's place, at `pixels` for a unit of the layout.
std::vector<Group> Groups(std::vector<Run> runs, const Rect& frame, float pixels) {
  std::vector<Group> groups;
  while (!runs.empty()) {
    Picture shape(static_cast<int>(frame.Width()), static_cast<int>(frame.Height()));
    const CairoContext cairo = DrawOn(shape);
    cairo_translate(cairo.get(), -frame.min.x, -frame.min.y);
    cairo_scale(cairo.get(), pixels, pixels);

    const Run first = runs.front();
    const auto isAlike = [&](const Run& run) {
      return run.color == first.color && run.thickening == first.thickening;
    };
    for (const Run& run : runs) {
      if (!isAlike(run)) continue;
      cairo_move_to(cairo.get(), run.origin.x, run.origin.y);
      pango_cairo_glyph_string_path(cairo.get(), run.glyphs->item->analysis.font,
                                    run.glyphs->glyphs);
      cairo_fill(cairo.get());
    }
    std::erase_if(runs, isAlike);
    groups.push_back({Stencil(shape), first.color.WithAlpha(1), first.thickening});
  }
  return groups;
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
  const std::vector<Group> groups = Groups(std::move(runs), frame, pixels);
  for (const Group& group : groups) {
    const float growth = (group.thickening + outline) * pixels;
    const int rows = static_cast<int>(std::lround(drop * pixels));
    if (rows > 0) group.stencil.Paint(picture, growth, rows, style.outlineColor);
    if (outline > 0) group.stencil.Paint(picture, growth, 0, style.outlineColor);
  }
  for (const Group& group : groups) {
    group.stencil.Paint(picture, group.thickening * pixels, 0, group.color);
  }
  return picture;
}

}  // namespace yard
