#pragma once

#include <optional>

#include "engine/ui/controls/Control.h"

namespace yard {

/// A view onto something longer than itself, which can be dragged and flung. It runs in real time.
///
/// Its position grows onwards: down, or to the right. It slows at a constant rate, so where a fling
/// ends is known from its start, whatever the frame rate.
class Scroller : public Control {
 public:
  /// Units a second, each second.
  float deceleration = 3000;
  YARD_FIELDS(Scroller, Control, deceleration)

  float Position() const { return position; }
  bool IsMoving() const { return glide.has_value(); }
  float Velocity() const;

  bool Clips() const override { return true; }
  void CheckContent() const override;

 protected:
  virtual bool IsHorizontal() const = 0;
  /// The nearest position at which it may stay.
  virtual float Confined(float wanted) const = 0;
  /// A drag has ended at this velocity.
  virtual void OnFling(float velocity) = 0;
  virtual void OnRest() {}

  /// Of the area, along the direction of scrolling.
  float ViewLength() const { return IsHorizontal() ? Area().Width() : Area().Height(); }
  /// The part of the area that is `start` from its leading edge and `length` long.
  Rect Slice(float start, float length) const;

  /// How far it coasts from this velocity, and the reverse.
  float CoastOf(float velocity) const { return velocity * std::abs(velocity) / (2 * deceleration); }
  float VelocityToCoast(float distance) const;
  /// Where it is bound for.
  float Destination() const { return glide ? glide->to : position; }

  void JumpTo(float target);
  /// Slows to a stop exactly on `target`, starting no slower than `velocity`.
  void GlideTo(float target, float velocity = 0);

 private:
  struct Glide {
    float from = 0;
    float to = 0;
    float duration = 0;
    float elapsed = 0;
  };

  void OnFrame() override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2 point) override;
  void OnCancel() override { OnFling(0); }
  bool InterceptsPress() const override;
  bool FollowsDrag(Vec2 travel) const override;
  bool FollowsWheel() const override { return true; }

  /// How far onwards a pointer at `point` has pulled the view.
  float PullAt(Vec2 point) const { return IsHorizontal() ? -ToLocal(point).x : ToLocal(point).y; }
  void SampleDragVelocity();

  float position = 0;
  std::optional<Glide> glide;

  float lastPull = 0;
  /// Where the drag would have it if it had no ends.
  float pulledTo = 0;
  float unsampledPull = 0;
  float dragVelocity = 0;
};

}  // namespace yard
