#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yard {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr float ToRadians(float degrees) { return degrees * kRadiansPerDegree; }
constexpr float ToDegrees(float radians) { return radians / kRadiansPerDegree; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The same direction, in (-180, 180].
inline float WrapDegrees(float degrees) { return degrees - 360 * std::ceil((degrees - 180) / 360); }

/// Not clamped: a `t` outside [0, 1] overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// A point or a direction. x is right and y is up; angles are degrees counter-clockwise.
struct Vec2 {
  float x = 0;
  float y = 0;

  static Vec2 FromAngle(float degrees) {
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
  }

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  float Angle() const { return ToDegrees(std::atan2(y, x)); }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

  /// Too short to have a direction.
  constexpr bool IsZero() const { return LengthSquared() <= 1e-10f; }
  /// Length 1, or zero for a vector without a direction.
  Vec2 Normalized() const { return IsZero() ? Vec2{} : *this / Length(); }
  /// A quarter turn counter-clockwise.
  constexpr Vec2 Perpendicular() const { return {-y, x}; }
  Vec2 Rotated(float degrees) const {
    const Vec2 turn = FromAngle(degrees);
    return *this * turn.x + Perpendicular() * turn.y;
  }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Distance(from, to);
  return distance <= maxDistance ? to : Lerp(from, to, maxDistance / distance);
}

/// An upright rectangle, from its lower left to its upper right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  /// The smallest rectangle that also holds `point`.
  constexpr Rect Including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)},
            {std::max(max.x, point.x), std::max(max.y, point.y)}};
  }
  /// The smallest rectangle that also holds `other`.
  constexpr Rect Including(const Rect& other) const {
    return Including(other.min).Including(other.max);
  }

  constexpr bool operator==(const Rect&) const = default;
};

/// The point at these fractions of the rectangle's width and height.
constexpr Vec2 PointIn(const Rect& rect, Vec2 fractions) {
  return rect.min + rect.Size() * fractions;
}

}  // namespace yard
