#include "engine/content/ComponentType.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace yard {

/// Slows the bodies inside its object's circle collider, on the layers that its object touches.
class SlowField final : public Component {
 public:
  void CheckContent() const override { GetObject().Require<CircleCollider>(); }

 private:
  void OnStep() override {
    const auto& area = GetObject().Require<CircleCollider>();
    auto& physics = GetWorld().Use<Physics>();
    slowed.clear();
    physics.OverlapCircle(area.Center(), area.WorldRadius(),
                          physics.TouchedBy(GetObject().GetLayer()),
                          [this](Collider& collider) { Slow(collider.GetBody()); });
  }

  void Slow(Body* body) {
    if (!body || std::ranges::find(slowed, body) != slowed.end()) return;
    slowed.push_back(body);
    body->SetVelocity(body->Velocity() * keep);
    body->SetAngularVelocity(body->AngularVelocity() * keep);
  }

  /// The share of its speed that a body keeps each step.
  float keep = 1;
  YARD_FIELDS(SlowField, Component, keep)

  /// In this step, as a body may have several colliders.
  std::vector<Body*> slowed;
};

YARD_COMPONENT(SlowField)

}  // namespace yard
