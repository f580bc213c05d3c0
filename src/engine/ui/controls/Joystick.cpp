#include "engine/ui/controls/Joystick.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(Joystick)

Vec2 Joystick::Axes() const { return Tilt().Length() > deadZone ? Tilt() : Vec2{}; }

void Joystick::CheckContent() const {
  if (!base || !knob || radius <= 0) throw ContentError("needs a base, a knob and a radius");
}

void Joystick::OnEnable() {
  Control::OnEnable();
  GetWorld().Use<Joysticks>().shown.push_back(this);
}

void Joystick::OnDisable() {
  Control::OnDisable();
  std::erase(GetWorld().Use<Joysticks>().shown, this);
  keyStick = {};
}

void Joystick::OnPress(Vec2 point) {
  pressedAt = ToLocal(point);
  dragged = {};
  restPosition = base->position;
  base->position += pressedAt - base->GetObject().LocalPosition();
}

void Joystick::OnDrag(Vec2 point) {
  dragged = MoveTowards({}, (ToLocal(point) - pressedAt) / radius, 1);
}

void Joystick::OnKeys(const Input& input) {
  const bool isWasd = keys == JoystickKeys::Wasd;
  const bool hasArrows =
      keys == JoystickKeys::Arrows || (isWasd && !GetWorld().Use<Joysticks>().HasArrowStick());
  keyStick.Update(KeyStick::Read(input, {isWasd, hasArrows}), Time().realFrameTime);
  if (!keyStick.Direction().IsZero() && !CanBeTappedAt(base->GetObject().Position())) keyStick = {};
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

}  // namespace yard
