#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

class b2World;

namespace yard {

class Hinge;

/// The world's rigid-body simulation.
class Physics final : public System {
 public:
  explicit Physics(World& world);
  ~Physics() override;

  /// Visits the colliders on these layers that overlap the circle, triggers included. `visit` may
  /// push bodies, but must not switch anything on or off.
  void OverlapCircle(Vec2 center, float radius, LayerMask layers,
                     FunctionRef<void(Collider&)> visit);
  /// Where the line first enters a solid collider on these layers.
  std::optional<Vec2> CastRay(Vec2 from, Vec2 to, LayerMask layers);
  /// The layers that an object on `layer` touches.
  LayerMask TouchedBy(Layer layer) const;

  /// Seconds spent inside Box2D's own step so far.
  double SolverSeconds() const { return solverSeconds; }

  void OnStep() override;

 private:
  friend class Body;
  friend class Collider;
  friend class Hinge;
  struct Solver;

  b2World& Native();
  /// The fixed body that holds every collider without one.
  b2Body& Scenery();

  void Add(Body& body);
  void Add(Collider& collider);
  void Add(Hinge& hinge) { hinges.push_back(&hinge); }
  void Remove(Body& body) { std::erase(bodies, &body); }
  void Remove(Collider& collider) { std::erase(colliders, &collider); }
  void Remove(Hinge& hinge) { std::erase(hinges, &hinge); }
  void ReconcileColliders();
  /// Queries see the world as the last step left it, and what has been switched on since.
  void PrepareQuery();

  std::unique_ptr<Solver> solver;
  std::vector<Body*> bodies;
  std::vector<Collider*> colliders;
  std::vector<Hinge*> hinges;
  bool hasNewColliders = false;
  double solverSeconds = 0;
};

}  // namespace yard
