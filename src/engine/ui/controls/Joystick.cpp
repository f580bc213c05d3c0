/*
 * Merges touch, keys and pads into one tilt for each stick, and lets a world-wide list of enabled
 * sticks be asked by name. A held pointer sets the tilt through OnPress and OnDrag; otherwise
 * OnKeys feeds it.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Joystick)

Vec2 Joystick::Axes() const { return Tilt().Length() > deadZone ? Tilt() : Vec2{}; }

void Joystick::CheckContent() const {
  // OnDrag divides by the radius, so it can't be zero.
  if (!base || !knob || radius <= 0) throw ContentError("needs a base, a knob and a radius");
  if (pad < 0 || pad > 2) throw ContentError("the pad is 1 or 2, or 0 for none");
}

void Joystick::OnEnable() {
  Control::OnEnable();
  GetWorld().Use<Joysticks>().shown.push_back(this);
}

void Joystick::OnDisable() {
  // This cancels a held press, which puts the base back at rest.
  Control::OnDisable();
  std::erase(GetWorld().Use<Joysticks>().shown, this);
  keyStick = {};
}

void Joystick::OnPress(Vec2 point) {
  pressedAt = ToLocal(point);
  dragged = {};
  restPosition = base->position;
  // Shifts by the difference, since position is an offset from the anchor while the press is in
  // local space.
  base->position += pressedAt - base->GetObject().LocalPosition();
}

void Joystick::OnDrag(Vec2 point) {
  // With a radius of 70, a drag of 35 gives 0.5, and one of 105 is held at 1.
  dragged = MoveTowards({}, (ToLocal(point) - pressedAt) / radius, 1);
}

void Joystick::OnKeys(const Input& input) {
  const bool isWasd = keys == JoystickKeys::Wasd;
  const bool hasArrows =
      keys == JoystickKeys::Arrows || (isWasd && !GetWorld().Use<Joysticks>().HasArrowStick());
  Vec2 pushed = KeyStick::Read(input, {isWasd, hasArrows});
  if (pushed.IsZero()) pushed = PadPush(input);
  keyStick.Update(pushed, Time().realFrameTime);
  // A covered or locked stick drops its key and pad push.
  if (!keyStick.Direction().IsZero() && !CanBeTappedAt(base->GetObject().Position())) keyStick = {};
}

Vec2 Joystick::PadPush(const Input& input) const {
  if (pad == 0) return {};
  const Vec2 own = input.PadStick(pad - 1);
  // Pad 1's own stick wins; the second is read only while the first is at zero.
  const bool takesSecond = pad == 1 && !GetWorld().Use<Joysticks>().HasStickForPad(2);
  return own.IsZero() && takesSecond ? input.PadStick(1) : own;
}

Vec2 Joysticks::Axes(std::string_view name) const {
  for (const Joystick* stick : shown) {
    if (stick->GetObject().name == name) return stick->Axes();
  }
  return {};
}

bool Joysticks::IsTouch() const {
  return std::any_of(shown.begin(), shown.end(), [](const Joystick* s) { return s->IsHeld(); });
}

bool Joysticks::HasArrowStick() const {
  return std::any_of(shown.begin(), shown.end(),
                     [](const Joystick* s) { return s->keys == JoystickKeys::Arrows; });
}

bool Joysticks::HasStickForPad(int pad) const {
  return std::any_of(shown.begin(), shown.end(), [&](const Joystick* s) { return s->pad == pad; });
}

}  // namespace yard
