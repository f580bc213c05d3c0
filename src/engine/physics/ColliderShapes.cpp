/*
 * Builds the Box2D shapes for boxes, circles and polygons. ShapeMatrix puts the offset and size
 * into a matrix, and MakeShape receives it already combined with the object's frame, so the
 * corners are mapped only once. Boxes and polygons share MakePolygon. A null result means that
 * there is nothing solid to build, and the collider then has no fixture.
 */
#include <span>

#include "engine/content/ComponentType.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Native.h"

namespace yard {

YARD_COMPONENT(BoxCollider)
YARD_COMPONENT(CircleCollider)
YARD_COMPONENT(PolygonCollider)

namespace {

/// Box2D welds corners that are much closer than this, and asserts on what is left.
constexpr float kSmallestSize = 0.02f;

/// Twice the area of the triangle that each corner makes with its neighbours, signed by its turn.
float TurnAt(std::span<const Vec2> corners, size_t i) {
  const Vec2 corner = corners[(i + 1) % corners.size()];
  return Cross(corner - corners[i], corners[(i + 2) % corners.size()] - corner);
}

const b2Shape* MakePolygon(std::span<const Vec2> points, const Affine& frame, NativeShape& room) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return nullptr;
  std::array<Vec2, b2_maxPolygonVertices> mapped;
  std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
  for (size_t i = 0; i < points.size(); ++i) mapped[i] = frame.Point(points[i]);

  const std::span<const Vec2> corners(mapped.data(), points.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    // A box squeezed to a width of 0.01 fails on its short edges, and three corners in a line fail
    // on a turn of 0. The turn's sign is ignored because a mirrored frame flips it.
    const bool isSound = Distance(corners[i], corners[(i + 1) % corners.size()]) >= kSmallestSize &&
                         std::abs(TurnAt(corners, i)) >= kSmallestSize * kSmallestSize;
    if (!isSound || !corners[i].IsFinite()) return nullptr;
    vertices[i] = ToNative(corners[i]);
  }
  room.polygon.Set(vertices.data(), static_cast<int>(corners.size()));
  return &room.polygon;
}

float LargerScale(const Affine& frame) {
  return std::max(frame.xAxis.Length(), frame.yAxis.Length());
}

}  // namespace

Affine BoxCollider::ShapeMatrix() const {
  // A negative size counts as 0, which MakePolygon then refuses, instead of mirroring the box.
  return Affine::From(offset, 0, {std::max(size.x, 0.0f), std::max(size.y, 0.0f)});
}

const b2Shape* BoxCollider::MakeShape(const Affine& frame, NativeShape& room) const {
  static constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  return MakePolygon(kCorners, frame, room);
}

float CircleCollider::WorldRadius() const {
  // A radius of 0.5 under a scale of (2, 3) gives axes of length 1 and 1.5, so the result is 1.5.
  return LargerScale(GetObject().Matrix() * ShapeMatrix());
}

Affine CircleCollider::ShapeMatrix() const {
  return Affine::From(offset, 0, Vec2{1, 1} * std::max(radius, 0.0f));
}

const b2Shape* CircleCollider::MakeShape(const Affine& frame, NativeShape& room) const {
  const float scaledRadius = LargerScale(frame);
  if (!std::isfinite(scaledRadius) || scaledRadius < kSmallestSize) return nullptr;
  room.circle.m_p = ToNative(frame.origin);
  room.circle.m_radius = scaledRadius;
  return &room.circle;
}

void PolygonCollider::CheckContent() const {
  NativeShape room;
  // Tests the points as they are at scale 1; an object's scale can still make the shape too small
  // later.
  if (!MakeShape(ShapeMatrix(), room)) throw ContentError("points: needs 3 to 8 real corners");
  for (size_t i = 1; i < points.size(); ++i) {
    // MakeShape has already refused turns close to 0, so each corner has a clear sign, and one
    // that differs from the first bends the other way.
    if (TurnAt(points, i) * TurnAt(points, 0) < 0) throw ContentError("points: is not convex");
  }
}

Affine PolygonCollider::ShapeMatrix() const { return Affine::From(offset); }

const b2Shape* PolygonCollider::MakeShape(const Affine& frame, NativeShape& room) const {
  return MakePolygon(points, frame, room);
}

}  // namespace yard
