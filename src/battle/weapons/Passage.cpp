/*
 * Carries a fighter's bodies through a teleport as one group, and checks for scenery with ray
 * casts and circles while their colliders are off. Begin gathers the parts; Move and
 * KeepOutOfScenery then ask FindRoom for an offset at which every collider fits, and Shift applies
 * it. Both finish by storing a landmark, from which the next KeepOutOfScenery judges the open
 * side. End gives back what was taken and empties the lists.
 */
#include "battle/weapons/Passage.h"

#include "battle/Sides.h"
#include "battle/props/Lifetimes.h"
#include "battle/props/Teleportable.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace yard {
namespace {

/// The room that the middle of each collider needs. The solver eases out what still overlaps.
constexpr float kClearance = 0.25f;

/// Room is sought in rings, out to a little more than a fighter's height with its weapon.
constexpr float kRingSpacing = 0.25f;
// 28 rings of 0.25 reach 7 units out, so a search makes at most 1 + 28 * 8 = 225 calls of Fits.
constexpr int kRings = 28;
// In degrees. The order is a preference: within a ring, 90 is tried before the rest.
constexpr std::array kBearings{90.0f, 0.0f, 180.0f, 45.0f, 135.0f, -90.0f, -45.0f, -135.0f};

bool TravelsAlong(const Body* body) {
  return body && body->IsRunning() && !body->GetObject().Get<Teleportable>() &&
         !body->GetObject().Get<DestroyInTime>();
}

}  // namespace

void Passage::Begin(Object& fighter) {
  // Without this, colliders that an unfinished passage of its own had switched off would be found
  // off, and never be given back.
  End();
  traveller = fighter;
  fighter.ForEach<Body>([this](Body& body) {
    if (TravelsAlong(&body)) bodies.emplace_back(body);
  });
  fighter.ForEach<Collider>([this](Collider& collider) {
    if (!collider.GetObject().IsActive() || !TravelsAlong(collider.GetBody())) return;
    // Also those that are off already: a passage begun during another must find room too.
    colliders.emplace_back(collider);
    // Must be noted before the line below, so that End switches on only what was on.
    if (collider.IsEnabled()) switchedOff.emplace_back(collider);
    collider.SetEnabled(false);
  });
  lastOpenPoint = Landmark();
}

void Passage::LockRotations() {
  for (const Handle<Body>& body : bodies) {
    // Skips a body with any constraint, so that End does not free a rotation that was frozen
    // before the passage.
    if (!body || body->GetConstraints() != Constraints::None) continue;
    body->SetRotationFrozen(true);
    locked.push_back(body);
  }
}

void Passage::Move(Vec2 offset, Vec2 openPoint) {
  if (const auto room = FindRoom(offset, openPoint)) Shift(*room);
  lastOpenPoint = Landmark();
}

void Passage::KeepOutOfScenery() {
  // Zero means that the fighter fits where it is. Finding no room counts as zero too, and leaves
  // it in place.
  const Vec2 push = FindRoom({}, lastOpenPoint).value_or(Vec2{});
  if (!push.IsZero()) {
    Shift(push);
    const Vec2 outwards = push.Normalized();
    for (const Handle<Body>& body : bodies) {
      if (!body || !body->IsRunning()) continue;
      const Vec2 velocity = body->Velocity();
      // Takes away only the speed that runs against the push. With `outwards` (0, 1), a velocity
      // of (3, -4) has a dot product of -4 and becomes (3, 0), while (3, 4) stays unchanged.
      body->SetVelocity(velocity - outwards * std::min(Dot(velocity, outwards), 0.0f));
    }
  }
  lastOpenPoint = Landmark();
}

void Passage::SetVelocity(Vec2 velocity) const {
  for (const Handle<Body>& body : bodies) {
    if (body && body->IsRunning()) body->SetVelocity(velocity);
  }
}

void Passage::End() {
  for (const Handle<Collider>& collider : switchedOff) {
    if (collider) collider->SetEnabled(true);
  }
  for (const Handle<Body>& body : locked) {
    if (body) body->SetRotationFrozen(false);
  }
  colliders.clear();
  bodies.clear();
  switchedOff.clear();
  locked.clear();
  traveller = nullptr;
}

bool Passage::Fits(Vec2 offset, Vec2 openPoint) const {
  auto& physics = traveller->GetWorld().Use<Physics>();
  return std::ranges::all_of(colliders, [&](const Handle<Collider>& collider) {
    if (!collider) return true;
    const Vec2 point = collider->Center() + offset;
    // An empty spot behind a wall is no room: the ray from the open point must reach it. The
    // circle then refuses solid ground close by, but lets triggers pass.
    bool isOpen = !physics.CastRay(openPoint, point, layers::kGround);
    physics.OverlapCircle(point, kClearance, layers::kGround,
                          [&](Collider& found) { isOpen = isOpen && found.isTrigger; });
    return isOpen;
  });
}

std::optional<Vec2> Passage::FindRoom(Vec2 offset, Vec2 openPoint) const {
  if (!traveller) return std::nullopt;
  if (Fits(offset, openPoint)) return offset;
  for (int ring = 1; ring <= kRings; ++ring) {
    for (const float bearing : kBearings) {
      const Vec2 tried =
          offset + Vec2::FromAngle(bearing) * (kRingSpacing * static_cast<float>(ring));
      if (Fits(tried, openPoint)) return tried;
    }
  }
  return std::nullopt;
}

void Passage::Shift(Vec2 offset) {
  for (const Handle<Body>& body : bodies) {
    if (!body || !body->IsRunning()) continue;
    // One that hangs under another body has been carried along already.
    Object& object = body->GetObject();
    if (!object.Parent()->GetInParents<Body>()) object.Teleport(object.Position() + offset);
    // Overrules a move that was asked for at the old place.
    body->MoveTo(object.Position());
  }
}

Vec2 Passage::Landmark() const {
  // Keeps the old point when there is no first collider to ask.
  return !colliders.empty() && colliders.front() ? colliders.front()->Center() : lastOpenPoint;
}

}  // namespace yard
