#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// A spinning platform. It stands still while the fighters get ready, then turns one way or the
/// other.
class GroundRotate final : public Component {
 private:
  void OnStart() override;
  void OnStep() override;

  /// Degrees a physics step.
  float speed = 20;
  YARD_FIELDS(GroundRotate, Component, speed)

  int time = 0;
};

}  // namespace yard
