#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// Shows the scene around its object, as wide as the window's shape makes it.
class Camera : public Component {
 public:
  float height = 20;  ///< Units from the bottom of the screen to its top.
  YARD_FIELDS(Camera, Component, height)

  /// Sets the height so that a change made in a physics step is drawn part of the way there.
  void Zoom(float newHeight);
  /// Width over height.
  float Aspect() const;
  /// The part of the world that is drawn in this frame.
  Rect Shown() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float heightBeforeStep = 0;
  int64_t zoomedInStep = -1;
};

}  // namespace yard
