/*
 * Turns input events into calls on controls. A press looks for the foremost element, picks a
 * control on or above it and grabs it; moves and the release then go to the control that the touch
 * holds, wherever the pointer is. A hold is a number written on both the touch and the control,
 * and it lasts while the two agree. Route takes the events one by one, and Update then drops holds
 * that are out of reach and refreshes the hover before the controls hear the keys.
 */
#include "engine/ui/InputRouter.h"

#include "engine/ui/Interface.h"

namespace yard {
namespace {

/// How far a press may wander before it is a drag.
constexpr float kDragThreshold = 14;

/// The nearest usable control on `object` or above it that is `wanted`.
Control* FindUpwards(const Object* object, FunctionRef<bool(const Control&)> wanted) {
  for (; object; object = object->Parent()) {
    auto* control = object->Get<Control>();
    // An unusable control does not end the search; the next one above may still answer.
    if (control && wanted(*control) && control->IsUsable()) return control;
  }
  return nullptr;
}

}  // namespace

void InputRouter::Route(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  const Vec2 point = interface.FromWindow(event.position);
  const auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const Touch& t) { return t.pointer == event.pointer; });
  const bool isDown = touch != touches.end();
  switch (event.kind) {
    case Kind::Press:
      if (isDown) {  // Its release was lost.
        Cancel(*touch);
        touches.erase(touch);
      }
      return Press(event.pointer, point);
    case Kind::Move:
      if (isDown) Move(*touch, point);
      return;
    case Kind::Release:
      if (!isDown) return;
      Release(*touch, point);
      touches.erase(touch);
      return;
    case Kind::Wheel:
      return TurnWheel(point, event.notches);
    case Kind::KeyPress:
      return PressKey(event.key);
    case Kind::LetGo:
      for (Touch& each : touches) Cancel(each);
      return touches.clear();
  }
}

void InputRouter::Update() {
  for (Touch& touch : touches) CancelIfOutOfReach(touch);
  UpdateHover();
  for (Control* control : controls) control->OnKeys(input);
}

void InputRouter::Press(PointerId pointer, Vec2 point) {
  const UiElement* element = interface.ElementAt(point);
  if (!element) return;
  Object& object = element->GetObject();
  // A control that intercepts presses goes before the one that was hit, even from further up.
  // Failing that, only the hit object's own control is considered, not its ancestors'.
  Control* control = FindUpwards(&object, [](const Control& c) { return c.InterceptsPress(); });
  if (!control) control = object.Get<Control>();

  // Recorded even if nothing is grabbed, because a later drag looks upwards from `landedOn` for a
  // control that follows it.
  Touch& touch = touches.emplace_back(Touch{pointer, point, object, nullptr});
  if (control && control->IsUsable() && !control->IsHeld()) Grab(touch, *control, point);
}

void InputRouter::Move(Touch& touch, Vec2 point) {
  const Vec2 travel = point - touch.start;
  // A travel of (10, 10) is about 14.1 long and counts as a drag; one of exactly 14 does not.
  if (touch.landedOn && travel.Length() > kDragThreshold) {
    Control* dragged =
        FindUpwards(touch.landedOn.Get(), [&](const Control& c) { return c.FollowsDrag(travel); });
    if (dragged && !dragged->IsHeld()) {
      Cancel(touch);
      // Grabbed at the start of the press, not at the current point, so the new holder can follow
      // the whole travel. The OnDrag below brings it up to date.
      Grab(touch, *dragged, touch.start);
    }
    // Settles the matter for this press once a control that follows the drag is found. Until then
    // every further move asks again.
    if (dragged) touch.landedOn = nullptr;
  }
  if (Control* holder = HolderOf(touch)) holder->Guard([&] { holder->OnDrag(point); });
}

void InputRouter::Release(Touch& touch, Vec2 point) {
  // A control that was covered or became unusable since the press is let go here and gets no
  // OnRelease.
  CancelIfOutOfReach(touch);
  if (Control* holder = HolderOf(touch)) {
    // Cleared before the hook, so that the control is already free of this touch while OnRelease
    // runs.
    holder->hold = 0;
    holder->Guard([&] { holder->OnRelease(point); });
  }
}

void InputRouter::TurnWheel(Vec2 point, float notches) const {
  const UiElement* element = interface.ElementAt(point);
  if (!element) return;
  Control* control =
      FindUpwards(&element->GetObject(), [](const Control& c) { return c.FollowsWheel(); });
  if (control && !control->IsHeld()) control->Guard([&] { control->OnWheel(notches); });
}

void InputRouter::PressKey(Key key) const {
  // Of several that could be tapped, the one that appeared last is the one the player means.
  const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const Control* control) {
    return control->IsBoundTo(key) && control->CanBeTapped();
  });
  if (found == controls.rend()) return;
  Control& control = **found;
  control.Guard([&] { control.OnKeyPress(key); });
}

void InputRouter::UpdateHover() {
  const std::optional<Vec2> mouse = input.MousePosition();
  // Nothing is hovered while any touch is recorded.
  const Object* object = mouse && touches.empty() ? interface.ObjectAt(*mouse) : nullptr;
  if (hovered) hovered->isHovered = false;
  hovered = object ? object->Get<Control>() : nullptr;
  if (hovered) hovered->isHovered = hovered->IsUsable();
}

void InputRouter::Grab(Touch& touch, Control& control, Vec2 point) {
  touch.holder = control;
  // The count goes up before use, so the first hold is 1 and 0 is left for a control that is not
  // held. If touch A has hold 1 and the control is later grabbed with hold 2, HolderOf(A) finds no
  // match and A can no longer move or release it.
  touch.hold = control.hold = ++holdCount;
  control.Guard([&] { control.OnPress(point); });
}

Control* InputRouter::HolderOf(const Touch& touch) {
  Control* holder = touch.holder.Get();
  return holder && holder->hold == touch.hold ? holder : nullptr;
}

void InputRouter::Cancel(Touch& touch) {
  if (Control* holder = HolderOf(touch)) holder->LetGo();
}

void InputRouter::CancelIfOutOfReach(Touch& touch) const {
  const Control* holder = HolderOf(touch);
  // Tests where the press began, not where the pointer is now, so dragging off a control does not
  // cancel it.
  if (!holder || (holder->IsUsable() && !interface.IsCovered(*holder, touch.start))) return;
  Cancel(touch);
  touch.landedOn = nullptr;
}

}  // namespace yard
