/*
 * Tests points against an element's arranged rectangle and finds the world's Interface.
 */
#include "engine/ui/UiElement.h"

#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace yard {

bool UiElement::Contains(Vec2 point) const {
  // A collapsed matrix has no inverse, so this must be known before ToLocal is called.
  const bool hasCollapsed = area.IsEmpty() || GetObject().Matrix().Determinant() == 0;
  return !hasCollapsed && area.Contains(ToLocal(point));
}

Interface& UiElement::GetInterface() const { return GetWorld().Use<Interface>(); }

}  // namespace yard
