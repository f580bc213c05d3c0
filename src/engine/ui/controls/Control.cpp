/*
 * Answers whether a control can be worked or tapped, and keeps it registered with the interface's
 * router from enable to disable.
 */
#include "engine/ui/controls/Control.h"

#include <utility>

#include "engine/ui/Interface.h"

namespace yard {

bool Control::IsUsable() const {
  bool isAllowed = interactable && IsRunning();
  for (const Object* above = &GetObject(); isAllowed && above; above = above->Parent()) {
    ForEachElement(
        *above, [&](const UiElement& element) { isAllowed = isAllowed && element.AllowsInput(); });
  }
  return isAllowed;
}

bool Control::CanBeTappedAt(Vec2 point) const {
  const Interface& interface = GetInterface();
  if (!IsUsable() || !interface.Area().Contains(point)) return false;
  const UiElement* reached = interface.ElementAt(point);
  // Compares objects, not elements, so another element on the same object may be the one hit.
  return reached && &reached->GetObject() == &GetObject();
}

void Control::OnEnable() { GetInterface().router.Add(*this); }

void Control::OnDisable() {
  GetInterface().router.Remove(*this);
  isHovered = false;
  LetGo();
}

void Control::LetGo() {
  // Zeroed before OnCancel runs, so IsHeld is already false there.
  if (std::exchange(hold, 0) != 0) Guard([this] { OnCancel(); });
}

}  // namespace yard
