/*
 * Draws sprites as textured quads and triangles in the shared batch. A drawing path multiplies
 * `view` by `at`, gives up early if nothing would show, then lets Prepare choose the texture, set
 * up the batch and return a Stamp for placing the pieces. DrawStretched and the straight fills end
 * in DrawPart, which cuts a sprite into nine cells, while round fills are triangle fans and tiles
 * are repeated stamps. Prepare has to come before the first corner, because it selects the texture
 * for what follows.
 */
#include <array>

#include "engine/render/Batch.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace yard {
namespace {

/// Pixels from which drawing without blending is worth the break in the batch.
constexpr float kLargeArea = 128 * 128;
/// More tiles than this are too small to see, and would only stall the frame.
constexpr float kMostTiles = 20000;
constexpr Rect kWhole{{0, 0}, {1, 1}};

// Here `part` is in fractions of `rect`. Together with FractionOf, this carries a cut made in one
// rectangle over to another.
Rect PartOf(const Rect& rect, const Rect& part) {
  return {PointIn(rect, part.min), PointIn(rect, part.max)};
}
Vec2 Ratio(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

/// Which part of `whole` the rectangle `rect` is.
Rect FractionOf(const Rect& whole, const Rect& rect) {
  return {Ratio(rect.min - whole.min, whole.Size()), Ratio(rect.max - whole.min, whole.Size())};
}

/// Where a sliced sprite is cut along one axis.
struct Cuts {
  // Borders get `borderScale` until they no longer fit. With borders of 10 and 10 and a scale of
  // 1, an area 50 wide is cut at 10 and 40; one 15 wide gets the scale 0.75 and both cuts at 7.5,
  // so the middle vanishes. Without borders, the outer cells are empty and the middle is the whole
  // sprite.
  Cuts(float from, float to, float spriteSize, float near, float far, float borderScale)
      : scale(near + far > 0 ? std::min(borderScale, (to - from) / (near + far))
                             : (to - from) / spriteSize),
        drawn{from, from + near * scale, to - far * scale, to},
        source{0, near / spriteSize, 1 - far / spriteSize, 1} {}

  // Has to be declared before `drawn`, whose initialiser reads it, since members are initialised
  // in the order of declaration.
  float scale;  ///< Of the borders, or of the whole if there are none.
  std::array<float, 4> drawn;
  std::array<float, 4> source;
};

}  // namespace

struct Painter::Stamp {
  /// Shows `source` (fractions of the sprite) on `cell`, leaving out what is beyond `crop`.
  void Add(const Rect& cell, const Rect& source, const Rect& crop) const {
    // The fraction kept of the cell is also taken from its source. If only the left quarter of a
    // cell is inside the crop, only the left quarter of its source is shown, so the image is cut
    // and not squeezed.
    const Rect kept = cell.Intersection(crop);
    if (kept.IsEmpty()) return;
    batch.AddRect(toPixels, kept, PartOf(uv, PartOf(source, FractionOf(cell, kept))), color);
  }

  Batch& batch;
  SDL_Texture* page;
  Affine toPixels;
  Rect uv;
  SDL_Color color;
};

Painter::Stamp Painter::Prepare(const Sprite& sprite, const Affine& toPixels, Vec2 stretch,
                                const Paint& paint) {
  // Pixels per sprite unit along each axis. The larger one picks the level, so the sprite is
  // detailed enough both ways.
  const Vec2 density{toPixels.xAxis.Length() * stretch.x, toPixels.yAxis.Length() * stretch.y};
  const Sprite::Level& level = sprite.LevelFor(std::max(density.x, density.y));
  SDL_Texture* page = textures->GetPage(level, paint.grey).texture.get();

  const SDL_Color color = Batch::Shade(paint);
  const Vec2 pixels = sprite.bounds.Size() * density;
  // Blending can be left out only if both the sprite and its tint are opaque. A sprite covering
  // 200 by 100 pixels is large enough for that, one of 128 by 128 is just not.
  const bool large = sprite.tile || pixels.x * pixels.y > kLargeArea;
  batch->Use(page, sprite.opaque && large && color.a == SDL_ALPHA_OPAQUE);
  return {*batch, page, toPixels, level.uv, color};
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& at, const Paint& paint) {
  const Affine toPixels = view * at;
  if (paint.tint.a <= 0 || !IsInSight(toPixels, sprite.bounds)) return;
  const Stamp stamp = Prepare(sprite, toPixels, {1, 1}, paint);
  batch->AddRect(toPixels, sprite.bounds, stamp.uv, stamp.color);
}

void Painter::DrawStretched(const Sprite& sprite, const Affine& at, const Rect& area,
                            const Paint& paint, float borderScale) {
  DrawPart(sprite, at, area, kWhole, paint, borderScale);
}

void Painter::DrawPart(const Sprite& sprite, const Affine& at, const Rect& area, const Rect& part,
                       const Paint& paint, float borderScale) {
  const Affine toPixels = view * at;
  const Rect crop = PartOf(area, part);
  if (paint.tint.a <= 0 || !IsInSight(toPixels, crop)) return;

  const Sprite::Border& border = sprite.border;
  const Cuts x(area.min.x, area.max.x, sprite.bounds.Width(), border.left, border.right,
               borderScale);
  const Cuts y(area.min.y, area.max.y, sprite.bounds.Height(), border.bottom, border.top,
               borderScale);
  // On a sliced sprite these are the scales of the borders, so a widely stretched middle does not
  // ask for a finer level.
  const Stamp stamp = Prepare(sprite, toPixels, {x.scale, y.scale}, paint);
  const auto cell = [&](size_t column, size_t row) {
    return Rect{{x.drawn[column], y.drawn[row]}, {x.drawn[column + 1], y.drawn[row + 1]}};
  };
  const auto add = [&](size_t column, size_t row) {
    stamp.Add(cell(column, row),
              {{x.source[column], y.source[row]}, {x.source[column + 1], y.source[row + 1]}}, crop);
  };
  // The middle cell waits until last, so that switching off blending for it does not split the
  // border cells between batches.
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      if (row != 1 || column != 1) add(column, row);
    }
  }
  // Unblended, the middle of a window saves drawing all that is behind it.
  const Vec2 middle = toPixels.Around(cell(1, 1)).Size();
  if (sprite.opaqueMiddle && middle.x * middle.y > kLargeArea &&
      stamp.color.a == SDL_ALPHA_OPAQUE) {
    batch->Use(stamp.page, true);
  }
  add(1, 1);
}

void Painter::DrawFilled(const Sprite& sprite, const Affine& at, const Rect& area, FillMode mode,
                         float amount, const Paint& paint, float borderScale) {
  // Put this way round, the test also turns away an amount that is not a number.
  if (!(amount > 0)) return;
  amount = std::min(amount, 1.0f);
  Rect part = kWhole;
  switch (mode) {
    case FillMode::FromLeft:
      part.max.x = amount;
      break;
    case FillMode::FromRight:
      part.min.x = 1 - amount;
      break;
    case FillMode::FromBottom:
      part.max.y = amount;
      break;
    case FillMode::FromTop:
      part.min.y = 1 - amount;
      break;
    case FillMode::Clockwise:
      // With y up, angles grow counterclockwise, so clockwise is a negative turn.
      DrawRoundFill(sprite, at, area, -amount, paint);
      return;
    case FillMode::CounterClockwise:
      DrawRoundFill(sprite, at, area, amount, paint);
      return;
  }
  DrawPart(sprite, at, area, part, paint, borderScale);
}

void Painter::DrawRoundFill(const Sprite& sprite, const Affine& at, const Rect& area, float turns,
                            const Paint& paint) {
  const Affine toPixels = view * at;
  if (paint.tint.a <= 0 || !IsInSight(toPixels, area)) return;
  const Stamp stamp = Prepare(sprite, toPixels, Ratio(area.Size(), sprite.bounds.Size()), paint);

  const auto corner = [&](Vec2 fromMiddle) {
    // Rounding could carry a fraction slightly past 0 or 1, and with it the corner past the
    // sprite's place on the page.
    const Vec2 fraction{Clamp01(0.5f + fromMiddle.x), Clamp01(0.5f + fromMiddle.y)};
    return batch->AddCorner(toPixels.Point(PointIn(area, fraction)), stamp.color,
                            PointIn(stamp.uv, fraction));
  };
  const auto onEdge = [&](float degrees) {
    const Vec2 ray = Vec2::FromAngle(90 + std::copysign(degrees, turns));
    // Stretches the ray to the edge of a unit square around the middle: at 45 degrees, (0.71,
    // 0.71) becomes (0.5, 0.5), its corner.
    return corner(ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };

  // A fan in eighths of a turn, so that no triangle cuts a corner.
  constexpr float kEighth = 45;
  const float sweep = std::abs(turns) * 360;
  const int middle = corner({});
  onEdge(0);
  // For 0.3 of a turn the sweep is 108 degrees, with edge corners at 0, 45, 90 and 108. Each
  // triangle reuses the previous edge corner as `next - 1`, so no other corner may be added in
  // between.
  for (float reached = 0; reached < sweep;) {
    reached = std::min(reached + kEighth, sweep);
    const int next = onEdge(reached);
    batch->AddTriangle(middle, next - 1, next);
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& at, const Rect& area, Vec2 tileSize,
                        Vec2 offset, const Paint& paint) {
  const Affine toPixels = view * at;
  if (paint.tint.a <= 0 || tileSize.x <= 0 || tileSize.y <= 0 || !IsInSight(toPixels, area)) return;

  const Rect crop = area.Intersection(toPixels.Inverse().Around(clips.back()));
  // Only the fraction of a tile matters: offsets of 2.75 and -0.25 both shift by 0.75.
  const Vec2 shift{offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
  const Vec2 origin = Vec2{area.min.x, area.max.y} - shift * tileSize;
  // Counted in tiles from `origin`, with rows below it negative. An area 100 wide and 50 high,
  // fully in sight, with tiles of 20 and no offset spans 0 to 5 across and -2.5 to 0 up, so
  // `first` is (0, -3) and `count` is (5, 3).
  const Rect span = FractionOf({origin, origin + tileSize}, crop);
  const Vec2 first{std::floor(span.min.x), std::floor(span.min.y)};
  const Vec2 count{std::ceil(span.max.x) - first.x, std::ceil(span.max.y) - first.y};
  // Comes before the casts to int below, and also stops a count that is not a number.
  if (!(count.x * count.y < kMostTiles)) return;

  const Stamp stamp = Prepare(sprite, toPixels, Ratio(tileSize, sprite.bounds.Size()), paint);
  const auto corner = [&](int column, int row) {
    return origin + (first + Vec2{static_cast<float>(column), static_cast<float>(row)}) * tileSize;
  };
  for (int row = 0; row < static_cast<int>(count.y); ++row) {
    for (int column = 0; column < static_cast<int>(count.x); ++column) {
      stamp.Add({corner(column, row), corner(column + 1, row + 1)}, kWhole, crop);
    }
  }
}

}  // namespace yard
