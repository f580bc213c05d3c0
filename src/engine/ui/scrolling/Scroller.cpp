/*
 * Moves a position along one axis by drag, fling and glide. A press stops the glide, drags add up
 * in `pulledTo`, and a release passes a smoothed and capped velocity to OnFling. GlideTo fixes the
 * whole motion in advance as a parabola, which OnFrame plays out before it calls OnRest.
 */
#include "engine/ui/scrolling/Scroller.h"

#include <utility>

#include "engine/content/ContentError.h"

namespace yard {
namespace {

/// The share of a drag past an end that the view follows.
constexpr float kOverscrollGive = 0.3f;
/// A fling's velocity is the drag's average over about this many seconds.
constexpr float kVelocityMemory = 0.04f;
constexpr float kFastestFling = 5000;
/// Above this speed a press stops the view, and does not reach the button that happens to pass.
constexpr float kTapSpeedLimit = 250;

}  // namespace

float Scroller::Velocity() const {
  // The slope of the curve in OnFrame: a glide of 600 units in 1 second starts at 1200 a second
  // and is down to 600 halfway.
  if (!glide || glide->duration <= 0) return 0;
  return 2 * (glide->to - glide->from) / glide->duration * (1 - glide->elapsed / glide->duration);
}

void Scroller::CheckContent() const {
  if (deceleration <= 0) throw ContentError("deceleration must be above 0");
}

Rect Scroller::Slice(float start, float length) const {
  const Rect& view = Area();
  if (IsHorizontal()) {
    return {{view.min.x + start, view.min.y}, {view.min.x + start + length, view.max.y}};
  }
  // Here y grows upwards, so the leading edge is the top. In a view from 0 to 100, start 10 and
  // length 20 give 70 to 90.
  return {{view.min.x, view.max.y - start - length}, {view.max.x, view.max.y - start}};
}

float Scroller::VelocityToCoast(float distance) const {
  // At a deceleration of 3000, 1500 units need 3000 a second, and -1500 gives -3000.
  return std::copysign(std::sqrt(2 * deceleration * std::abs(distance)), distance);
}

void Scroller::JumpTo(float target) {
  glide.reset();
  position = pulledTo = target;
}

void Scroller::GlideTo(float target, float velocity) {
  const float distance = target - position;
  // A velocity that points away from the target turns negative here and loses to the coasting
  // speed. A faster one shortens the glide: 1500 units at 3000 take 1 second.
  const float speed =
      std::max(std::abs(VelocityToCoast(distance)), distance > 0 ? velocity : -velocity);
  glide = Glide{position, target, speed > 0 ? 2 * std::abs(distance) / speed : 0};
}

void Scroller::OnFrame() {
  if (IsHeld()) SampleDragVelocity();
  if (!glide) return;
  glide->elapsed += Time().realFrameTime;
  if (glide->elapsed < glide->duration) {
    const float left = 1 - glide->elapsed / glide->duration;
    position = Lerp(glide->to, glide->from, left * left);
  } else {
    // This clears the glide before OnRest, so that OnRest may start another.
    JumpTo(glide->to);
    OnRest();
  }
}

void Scroller::OnPress(Vec2 point) {
  glide.reset();
  const float inside = Confined(position);
  // Undoes the give, so that the view does not jump at the first drag: 30 past an end becomes a
  // pull of 100 past it.
  pulledTo = inside + (position - inside) / kOverscrollGive;
  lastPull = PullAt(point);
  unsampledPull = dragVelocity = 0;
}

void Scroller::OnDrag(Vec2 point) {
  const float pull = PullAt(point);
  const float step = pull - std::exchange(lastPull, pull);
  pulledTo += step;
  unsampledPull += step;
  position = Lerp(Confined(pulledTo), pulledTo, kOverscrollGive);
}

void Scroller::OnRelease(Vec2 point) {
  OnDrag(point);
  // Without new travel the last average stands, as a sample of zero would slow the fling.
  if (unsampledPull != 0) SampleDragVelocity();
  OnFling(std::clamp(dragVelocity, -kFastestFling, kFastestFling));
}

bool Scroller::InterceptsPress() const { return std::abs(Velocity()) > kTapSpeedLimit; }

bool Scroller::FollowsDrag(Vec2 travel) const {
  return IsHorizontal() == (std::abs(travel.x) > std::abs(travel.y));
}

void Scroller::SampleDragVelocity() {
  const float seconds = Time().realFrameTime;
  if (seconds <= 0) return;
  const float latest = std::exchange(unsampledPull, 0.0f) / seconds;
  // After 0.04 seconds the old velocity still weighs about 0.37, whatever the frame rate.
  dragVelocity = Lerp(latest, dragVelocity, std::exp(-seconds / kVelocityMemory));
}

}  // namespace yard
