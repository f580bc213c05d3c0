#pragma once

#include "engine/scene/Object.h"

namespace yard {

/// A backdrop layer that drifts with the camera and so seems far away. Once left a whole width
/// behind, it moves on by that width.
class InfiniteParallax final : public Component {
 public:
  void CheckContent() const override;

 private:
  void OnStart() override;
  void OnStep() override;

  /// The scene's, unless it is set.
  Handle<Object> camera;
  /// 0 stays with the world, 1 with the camera.
  float parallaxEffect = 0;
  YARD_FIELDS(InfiniteParallax, Component, camera, parallaxEffect)

  float spriteLength = 0;
  float startpos = 0;
};

}  // namespace yard
