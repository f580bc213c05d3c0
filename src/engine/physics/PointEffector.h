#pragma once

#include "engine/physics/Collider.h"

namespace yard {

/// Pushes the bodies inside its object's circle collider away from the centre, each step. It acts
/// on the layers that its object touches.
class PointEffector final : public Component {
 public:
  /// Below zero it pulls.
  float forceMagnitude = 0;
  YARD_FIELDS(PointEffector, Component, forceMagnitude)

  void CheckContent() const override { GetObject().Require<CircleCollider>(); }

 private:
  void OnStep() override;
};

}  // namespace yard
