#include "engine/content/ComponentType.h"
#include "engine/physics/Body.h"

namespace yard {

/// Points the x axis of a projectile's picture the way that its body flies.
class FaceFlight final : public Component {
  void OnEnable() override { body = GetObject().GetInParents<Body>(); }

  void OnLateFrame() override {
    const Vec2 velocity = body->Velocity();
    if (!velocity.IsZero()) GetObject().SetRotation(velocity.Angle());
  }

  YARD_FIELDS(FaceFlight, Component)

  Handle<Body> body;
};

YARD_COMPONENT(FaceFlight)

}  // namespace yard
