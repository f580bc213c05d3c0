#pragma once

#include "engine/ui/UiElement.h"

namespace yard {

/// Cuts its object's children off at the edges of its rectangle.
class Mask : public UiElement {
 public:
  YARD_FIELDS(Mask, UiElement)

  bool Clips() const override { return true; }
};

}  // namespace yard
