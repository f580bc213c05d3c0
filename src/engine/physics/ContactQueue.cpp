/*
 * Collects contacts in `events` during the world's step and hands them to components afterwards.
 * An event holds handles and copied values, not the b2Contact, which Box2D may destroy before
 * delivery. `Deliver` then walks the swapped-out list and has `Tell` call the hooks once from each
 * side.
 */
#include "engine/physics/ContactQueue.h"

namespace yard {

ContactQueue::ContactQueue() {
  constexpr size_t kBusyStep = 256;
  events.reserve(kBusyStep);
  delivering.reserve(kBusyStep);
}

// The reference is good until the next event is queued, which may move the vector's storage.
ContactQueue::Event& ContactQueue::Queue(b2Contact& contact) {
  return events.emplace_back(
      Event{.a = ColliderOf(*contact.GetFixtureA()), .b = ColliderOf(*contact.GetFixtureB())});
}

void ContactQueue::BeginContact(b2Contact* contact) {
  Event& event = Queue(*contact);
  event.isBeginning = true;
  event.pointCount = contact->GetManifold()->pointCount;

  const b2Body& a = *contact->GetFixtureA()->GetBody();
  const b2Body& b = *contact->GetFixtureB()->GetBody();
  // A contact with a trigger has no manifold points, so the velocities of the bodies' centres are
  // compared, without the share of spin that a touching point would add.
  if (event.pointCount == 0) {
    event.velocityOfBAgainstA = FromNative(b.GetLinearVelocity() - a.GetLinearVelocity());
    return;
  }
  b2WorldManifold manifold{};
  contact->GetWorldManifold(&manifold);
  for (size_t i = 0; i < event.pointCount; ++i) event.points[i] = FromNative(manifold.points[i]);
  event.velocityOfBAgainstA = FromNative(b.GetLinearVelocityFromWorldPoint(manifold.points[0]) -
                                         a.GetLinearVelocityFromWorldPoint(manifold.points[0]));
}

void ContactQueue::EndContact(b2Contact* contact) { Queue(*contact); }

void ContactQueue::Deliver() {
  // A hook that switches a collider off ends contacts; those wait for the next step.
  std::swap(events, delivering);
  for (const Event& event : delivering) {
    if (!event.a || !event.b) continue;
    Collider& a = *event.a;
    Collider& b = *event.b;
    // An ending skips this test, so a collider that is still on can hear it after the other was
    // switched off.
    if (event.isBeginning && !(a.IsRunning() && b.IsRunning())) continue;
    const std::span points(event.points.data(), event.pointCount);
    Tell({a, b, points, event.velocityOfBAgainstA}, event.isBeginning);
    Tell({b, a, points, -event.velocityOfBAgainstA}, event.isBeginning);
  }
  delivering.clear();
}

void ContactQueue::Tell(const Contact& contact, bool isBeginning) {
  const auto hook = contact.own.isTrigger || contact.other.isTrigger
                        ? (isBeginning ? &Component::OnTrigger : &Component::OnTriggerEnd)
                        : (isBeginning ? &Component::OnContact : &Component::OnContactEnd);
  const auto tell = [&](const Object& object) {
    // The count is taken first, so components that a hook appends are not told of this contact.
    for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
      Component& component = *object.Components()[i];
      if (component.IsRunning()) component.Guard([&] { (component.*hook)(contact); });
    }
  };
  const Body* body = contact.own.GetBody();
  tell(contact.own.GetObject());
  // The body may sit on another object than the collider; an object that holds both is told once.
  if (body && &body->GetObject() != &contact.own.GetObject()) tell(body->GetObject());
}

}  // namespace yard
