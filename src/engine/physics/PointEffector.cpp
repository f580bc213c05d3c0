/*
 * Finds the colliders in the circle through `Physics` each step and adds a force of the same size
 * at any distance to their bodies, leaving out its own body and triggers.
 */
#include "engine/physics/PointEffector.h"

#include "engine/content/ComponentType.h"
#include "engine/physics/Physics.h"

namespace yard {

YARD_COMPONENT(PointEffector)

void PointEffector::OnStep() {
  const auto& area = GetObject().Require<CircleCollider>();
  if (!area.IsRunning()) return;

  auto& physics = GetWorld().Use<Physics>();
  const Vec2 center = area.Center();
  const Body* own = area.GetBody();
  const auto push = [&](Collider& collider) {
    Body* body = collider.GetBody();
    if (!body || body == own || collider.isTrigger) return;
    // A body with two colliders in the circle is pushed twice, along each one's direction.
    body->AddForce((collider.Center() - center).Normalized() * forceMagnitude);
  };
  physics.OverlapCircle(center, area.WorldRadius(), physics.TouchedBy(GetObject().GetLayer()),
                        push);
}

}  // namespace yard
