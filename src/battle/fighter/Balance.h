#pragma once

#include "engine/physics/Body.h"

namespace yard {

/// Keeps a part of the trunk upright.
class Balance final : public Component {
 public:
  /// From 1 up, the part stops correcting itself until this has worn off.
  float stun = 0;

 private:
  void OnStep() override;

  Handle<Body> rigid;
  YARD_FIELDS(Balance, Component, rigid)

  /// Degrees a second, worked out one step before it is used.
  float revSpeed = 50;
};

}  // namespace yard
