#pragma once

#include "engine/input/KeyStick.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/UiRect.h"

namespace yard {

/// `Wasd` also takes the arrows while no stick that has them is shown.
enum class JoystickKeys { None, Wasd, Arrows };
BOOST_DESCRIBE_ENUM(JoystickKeys, None, Wasd, Arrows)

/// An on-screen stick, known by its object's name. Its object's rectangle is its touch area: the
/// base comes to wherever that is touched.
class Joystick : public Control {
 public:
  /// A child, and a child of that child.
  Handle<UiRect> base;
  Handle<UiRect> knob;
  /// How far the knob goes.
  float radius = 70;
  /// The share of the radius that reads as no push.
  float deadZone = 0.12f;
  JoystickKeys keys = JoystickKeys::None;
  /// Which pad's left stick pushes it, by the place that the pad took (Input::PadStick): 1 or 2,
  /// or 0 for none. The first also takes the second while no stick that has it is shown.
  int pad = 0;
  YARD_FIELDS(Joystick, Control, base, knob, radius, deadZone, keys, pad)

  /// No longer than 1.
  Vec2 Axes() const;

  void CheckContent() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnArrange() override { knob->position = Tilt() * radius; }

  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2 /*point*/) override { OnCancel(); }
  void OnCancel() override { base->position = restPosition; }
  bool FollowsDrag(Vec2 /*travel*/) const override { return true; }
  void OnKeys(const Input& input) override;

  Vec2 Tilt() const { return IsHeld() ? dragged : keyStick.Direction(); }
  Vec2 PadPush(const Input& input) const;

  Vec2 restPosition;
  Vec2 pressedAt;
  Vec2 dragged;
  KeyStick keyStick;
};

/// The world's shown sticks: `world.Use<Joysticks>().Axes("LeftJoystick")`.
class Joysticks {
 public:
  /// Zero for a stick that is hidden or missing.
  Vec2 Axes(std::string_view name) const;
  /// Whether any stick is being dragged. Keys and pads do not count.
  bool IsTouch() const;

 private:
  friend class Joystick;

  bool HasArrowStick() const;
  bool HasStickForPad(int pad) const;

  std::vector<const Joystick*> shown;
};

}  // namespace yard
