#pragma once

#include <array>

#include "engine/physics/Contact.h"
#include "engine/physics/Native.h"

namespace yard {

/// Box2D is locked inside its callbacks, so contacts wait here until the step is over.
class ContactQueue final : public b2ContactListener {
 public:
  ContactQueue();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  /// Tells both sides of each contact, skipping those that have been switched off meanwhile.
  void Deliver();

 private:
  struct Event {
    Handle<Collider> a;
    Handle<Collider> b;
    bool isBeginning = false;
    std::array<Vec2, b2_maxManifoldPoints> points;
    size_t pointCount = 0;
    Vec2 velocityOfBAgainstA;
  };

  Event& Queue(b2Contact& contact);
  static void Tell(const Contact& contact, bool isBeginning);

  std::vector<Event> events;
  std::vector<Event> delivering;
};

}  // namespace yard
