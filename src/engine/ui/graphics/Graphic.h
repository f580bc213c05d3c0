#pragma once

#include "engine/base/Color.h"
#include "engine/ui/UiElement.h"

namespace yard {

/// Something seen in the interface. A subclass overrides Draw, and draws in its object's space:
/// `brush.painter.DrawSprite(sprite, brush.at, brush.Tinted(color))`.
class Graphic : public UiElement {
 public:
  Color color;
  /// Keeps pointers and keys from whatever is behind it.
  bool blocksInput = false;
  YARD_FIELDS(Graphic, UiElement, color, blocksInput)

  bool CatchesPointer() const override { return blocksInput; }
};

}  // namespace yard
