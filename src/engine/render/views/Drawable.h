#pragma once

#include "engine/scene/Component.h"

namespace yard {

class Painter;

/// Something that is drawn in the scene for as long as it runs. A subclass that overrides OnEnable
/// or OnDisable must call these.
class Drawable : public Component {
 public:
  /// Higher is in front. Of two alike, the one made later is.
  int order = 0;
  YARD_FIELDS(Drawable, Component, order)

  /// The painter's view is the world. Place things with Object::DrawMatrix.
  virtual void Draw(Painter& painter) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace yard
