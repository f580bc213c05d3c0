#include "engine/render/Batch.h"
#include "engine/render/Painter.h"

namespace yard {
namespace {

/// Pixels over which a line's edge fades out.
constexpr float kFeather = 1;
/// How much wider than the line a sharp bend may get.
constexpr float kMitreLimit = 2;

/// From the middle of a line to its left edge, for a half width of 1.
Vec2 Mitre(Vec2 before, Vec2 point, Vec2 after) {
  const Vec2 in = (point - before).Normalized();
  const Vec2 out = (after - point).Normalized();
  const Vec2 along = (in + out).IsZero() ? in : (in + out).Normalized();
  const float lean = std::max({Dot(along, in), Dot(along, out), 1 / kMitreLimit});
  return along.Perpendicular() / lean;
}

}  // namespace

void Painter::DrawRect(const Affine& at, const Rect& area, Color color) {
  if (color.a > 0) DrawGradient(at, area, Gradient::Flat(color));
}

void Painter::DrawGradient(const Affine& at, const Rect& area, const Gradient& colors) {
  const Affine toPixels = view * at;
  if (!IsInSight(toPixels, area)) return;

  batch->Use(nullptr, std::min({colors.lowerLeft.a, colors.lowerRight.a, colors.upperRight.a,
                                colors.upperLeft.a}) >= 1);
  const auto corner = [&](Vec2 point, Color color) {
    return batch->AddCorner(toPixels.Point(point), Batch::Shade({color}));
  };
  const int first = corner(area.min, colors.lowerLeft);
  corner({area.max.x, area.min.y}, colors.lowerRight);
  corner(area.max, colors.upperRight);
  corner({area.min.x, area.max.y}, colors.upperLeft);
  batch->AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::DrawLine(const Affine& at, std::span<const LinePoint> points, const Paint& paint) {
  if (points.size() < 2) return;
  const Affine toPixels = view * at;
  Rect extent{points[0].position, points[0].position};
  for (const LinePoint& point : points) {
    const Vec2 reach{point.width, point.width};
    extent = extent.Including(point.position - reach).Including(point.position + reach);
  }
  if (!IsInSight(toPixels, extent)) return;

  batch->Use(nullptr);
  const float scale = std::sqrt(std::abs(toPixels.Determinant()));
  const auto pixel = [&](size_t i) { return toPixels.Point(points[i].position); };
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 middle = pixel(i);
    const Vec2 side =
        Mitre(pixel(i > 0 ? i - 1 : i), middle, pixel(std::min(i + 1, points.size() - 1)));
    const float width = points[i].width * scale;
    const float solid = std::max(width - kFeather, 0.0f) / 2;

    Paint own = paint;
    own.tint = paint.tint * points[i].color;
    own.tint.a *= Clamp01(width / kFeather);  // A line thinner than a pixel is fainter instead.
    const SDL_Color color = Batch::Shade(own);

    // Four corners across: the solid core, with a fading strip on each side.
    const int first = batch->AddCorner(middle + side * (solid + kFeather), {});
    batch->AddCorner(middle + side * solid, color);
    batch->AddCorner(middle - side * solid, color);
    batch->AddCorner(middle - side * (solid + kFeather), {});
    if (i == 0) continue;
    for (int corner = first; corner < first + 3; ++corner) {
      batch->AddQuad(corner - 4, corner - 3, corner + 1, corner);
    }
  }
}

}  // namespace yard
