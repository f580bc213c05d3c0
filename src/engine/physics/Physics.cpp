/*
 * Steps the Box2D world in time with the scene and answers overlap and ray queries. `OnStep`
 * reconciles bodies, colliders and hinges in that order, runs the solver, closes pins, copies
 * poses back and delivers contacts last, when objects are already in their new places. The lists
 * hold bare pointers, valid from a component's `Add` to its `Remove`.
 */
#include "engine/physics/Physics.h"

#include <chrono>

#include "engine/physics/ContactQueue.h"
#include "engine/physics/Hinge.h"
#include "engine/physics/PinClosing.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/World.h"

namespace yard {
namespace {

constexpr float kGravity = -10;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Layer LayerOf(b2Fixture& fixture) { return ColliderOf(fixture).GetObject().GetLayer(); }

}  // namespace

/// Box2D's world, and our answers to its questions.
struct Physics::Solver final : b2ContactFilter, b2DestructionListener {
  explicit Solver(const LayerTable& layers) : layers(layers) {
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
    world.SetContactListener(&contacts);
    world.SetDestructionListener(this);
    const b2BodyDef fixed;
    scenery = world.CreateBody(&fixed);
  }

  // One direction is looked up, from a's layer to b's, and Box2D chooses which fixture comes
  // first, so the table has to read the same both ways.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return layers.TouchedBy(LayerOf(*a)).Contains(LayerOf(*b));
  }
  // Box2D calls this for a fixture that goes down with its body; clearing the pointer keeps the
  // collider from using it afterwards.
  void SayGoodbye(b2Fixture* fixture) override { ColliderOf(*fixture).fixture = nullptr; }
  void SayGoodbye(b2Joint* joint) override {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    reinterpret_cast<Hinge*>(joint->GetUserData().pointer)->joint = nullptr;
  }

  const LayerTable& layers;
  ContactQueue contacts;
  // Declared after `contacts`, to which it holds a pointer, so that it is destroyed first.
  b2World world{{0, kGravity}};
  b2Body* scenery = nullptr;
};

Physics::Physics(World& world)
    : solver(std::make_unique<Solver>(LayerTable::Of(world.GetResources()))) {}

Physics::~Physics() = default;

b2World& Physics::Native() { return solver->world; }
b2Body& Physics::Scenery() { return *solver->scenery; }
LayerMask Physics::TouchedBy(Layer layer) const { return solver->layers.TouchedBy(layer); }

void Physics::Add(Body& body) {
  // Ahead of any body under it, as a parent's object must be moved before its children's.
  const auto firstChild = std::find_if(bodies.begin(), bodies.end(), [&](const Body* other) {
    return other->GetObject().IsWithin(body.GetObject());
  });
  // With no such body this is the end of the list. Adding an arm to [crate, hand], where the hand
  // is under the arm, gives [crate, arm, hand].
  bodies.insert(firstChild, &body);
}

void Physics::Add(Collider& collider) {
  colliders.push_back(&collider);
  hasNewColliders = true;
}

void Physics::ReconcileColliders() {
  for (Collider* collider : colliders) collider->Guard([=] { collider->Reconcile(); });
  hasNewColliders = false;
}

void Physics::PrepareQuery() {
  if (!hasNewColliders) return;
  for (Body* body : bodies) {
    if (body->IsDynamic()) body->FollowObject();
  }
  ReconcileColliders();
}

void Physics::OnStep() {
  for (Body* body : bodies) body->Guard([=] { body->BeforeStep(); });
  ReconcileColliders();
  for (Hinge* hinge : hinges) hinge->Guard([=] { hinge->Reconcile(); });

  const auto start = std::chrono::steady_clock::now();
  solver->world.Step(kStepLength, kVelocityIterations, kPositionIterations);
  solverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  CloseOpenPins(solver->world);

  // A kinematic body is where its object was, even if a parent is about to carry that away.
  for (Body* body : bodies) {
    if (!body->IsDynamic()) body->RememberPose();
  }
  for (Body* body : bodies) body->AfterStep();
  for (Body* body : bodies) {
    if (body->IsDynamic()) body->RememberPose();
  }
  solver->contacts.Deliver();
}

void Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers,
                            FunctionRef<void(Collider&)> visit) {
  struct Query final : b2QueryCallback {
    b2CircleShape circle;
    LayerMask layers;
    FunctionRef<void(Collider&)> visit;

    bool ReportFixture(b2Fixture* fixture) override {
      const b2Transform identity({0, 0}, b2Rot(0));
      // The query reports fixtures whose bounding boxes meet, so the shapes themselves are tested
      // here. The circle's centre is already in world coordinates, hence the identity transform.
      if (layers.Contains(LayerOf(*fixture)) &&
          b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity,
                        fixture->GetBody()->GetTransform())) {
        visit(ColliderOf(*fixture));
      }
      return true;
    }
  } query;

  // `Finite` throws on a NaN, which would otherwise get past this test, as NaN <= 0 is false.
  if (Finite(radius) <= 0) return;
  PrepareQuery();
  query.circle.m_p = ToNative(center);
  query.circle.m_radius = radius;
  query.layers = layers;
  query.visit = visit;
  const Vec2 reach{radius, radius};
  solver->world.QueryAABB(&query, {ToNative(center - reach), ToNative(center + reach)});
}

std::optional<Vec2> Physics::CastRay(Vec2 from, Vec2 to, LayerMask layers) {
  // Box2D's own cast would test every shape on the way before asking whether it is wanted.
  struct Ray final : b2QueryCallback {
    b2RayCastInput line;
    LayerMask layers;
    std::optional<Vec2> nearest;

    bool ReportFixture(b2Fixture* fixture) override {
      b2RayCastOutput hit{};
      if (!fixture->IsSensor() && layers.Contains(LayerOf(*fixture)) &&
          fixture->RayCast(&hit, line, 0)) {
        // Shortening the line leaves only nearer shapes to hit, so the last hit is the nearest. On
        // a line from x = 0 to 10, a hit at 0.5 gives x = 5; a shape at 0.7 then misses, and one
        // at 0.2 replaces the result with 2.
        line.maxFraction = hit.fraction;
        nearest = FromNative((1 - hit.fraction) * line.p1 + hit.fraction * line.p2);
      }
      return true;
    }
  } ray;

  if ((to - from).IsZero()) return std::nullopt;
  PrepareQuery();
  ray.line = {ToNative(from), ToNative(to), 1};
  ray.layers = layers;
  // The corners are sorted, as the line may run towards smaller coordinates: (5, 1) to (2, 4)
  // gives a box from (2, 1) to (5, 4).
  solver->world.QueryAABB(&ray, {b2Min(ray.line.p1, ray.line.p2), b2Max(ray.line.p1, ray.line.p2)});
  return ray.nearest;
}

}  // namespace yard
