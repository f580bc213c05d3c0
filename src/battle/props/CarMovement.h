#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// Drives its object along a road, at whose end it comes round again.
class CarMovement final : public Component {
 private:
  /// In steps, and drawn between them: moved by frames, it would jolt whoever rides on it.
  void OnStep() override;

  /// Below zero it drives left.
  float speed = 0;
  /// The road runs this far to each side of the parent; 0 for a road without end.
  float roadEnd = 0;
  YARD_FIELDS(CarMovement, Component, speed, roadEnd)
};

}  // namespace yard
