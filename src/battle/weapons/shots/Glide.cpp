#include "engine/content/ComponentType.h"
#include "engine/physics/Body.h"

namespace yard {

/// Sets its body off along its own y axis whenever it is switched on.
class Glide final : public Component {
 public:
  void CheckContent() const override { GetObject().Require<Body>(); }

 private:
  void OnEnable() override { GetObject().Require<Body>().SetVelocity(GetObject().Up() * speed); }

  float speed = 0;
  YARD_FIELDS(Glide, Component, speed)
};

YARD_COMPONENT(Glide)

}  // namespace yard
