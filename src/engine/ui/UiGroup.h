#pragma once

#include "engine/ui/UiElement.h"

namespace yard {

/// Fades or locks its object and everything under it.
class UiGroup : public UiElement {
 public:
  float alpha = 1;
  bool interactable = true;
  /// Keeps pointers and keys from whatever is behind its area.
  bool blocksInput = false;
  YARD_FIELDS(UiGroup, UiElement, alpha, interactable, blocksInput)

  void Restyle(Brush& brush) const override;
  bool CatchesPointer() const override { return blocksInput; }
  bool AllowsInput() const override { return interactable; }
};

}  // namespace yard
