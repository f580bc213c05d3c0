#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// What the CameraController on the same object never shows past, unless it must to keep its
/// targets in view.
class CameraBoundaries : public Component {
 public:
  float top = 100;
  float bottom = -100;
  float left = -100;
  float right = 100;
  bool useRight = true;
  YARD_FIELDS(CameraBoundaries, Component, top, bottom, left, right, useRight)

  static constexpr float kUnbounded = 1e6f;

  Rect Area() const { return {{left, bottom}, {useRight ? right : kUnbounded, top}}; }
};

}  // namespace yard
