#pragma once

#include <vector>

namespace yard {

class Camera;
class Drawable;

/// What a world has to show, and the cameras to show it through.
struct Stage {
  std::vector<const Drawable*> drawables;
  /// The one that was enabled last is used.
  std::vector<const Camera*> cameras;
  /// Width over height of the last frame drawn.
  float aspect = kReferenceAspect;

  static constexpr float kReferenceAspect = 16.0f / 9;
};

}  // namespace yard
