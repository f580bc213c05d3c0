/*
 * Trips the fighter whose foot touches the peel by switching off the parts that keep them upright,
 * then gives these back when the peel is disabled. The list of bodies filled on contact is what
 * OnDisable restores from.
 */
#include "battle/props/Banana.h"

#include "battle/Countdown.h"
#include "battle/Sides.h"
#include "battle/fighter/Balance.h"
#include "battle/fighter/Foot.h"
#include "engine/content/ComponentType.h"
#include "engine/physics/Contact.h"
#include "engine/scene/ObjectPool.h"

namespace yard {

YARD_COMPONENT(Banana)

namespace {

constexpr int kSlipSteps = 100;
constexpr int kStrongestTwist = 60;
constexpr Vec2 kFootKick{0, 8};

void SetFooting(const Object& part, bool hasFooting) {
  if (auto* foot = part.Get<Foot>()) foot->SetEnabled(hasFooting);
  if (auto* balance = part.Get<Balance>()) balance->SetEnabled(hasFooting);
}

}  // namespace

void Banana::OnDisable() {
  // The exchange empties the list as it is read, so a peel reused from the pool holds no earlier
  // fighter. A body may have gone meanwhile, hence the test.
  for (const Handle<Body>& body : std::exchange(componentsInChildren, {})) {
    if (body) SetFooting(body->GetObject(), true);
  }
  state = false;
  timeDestroy = 0;
}

void Banana::OnStep() {
  if (CountDown(timeDestroy)) GetWorld().Use<ObjectPool>().Despawn(GetObject());
}

void Banana::OnContact(const Contact& contact) {
  const Object& other = contact.OtherObject();
  Object* parentStick = other.Parent();
  // Only a foot sets it off, and only while nobody is slipping, so the list holds one fighter's
  // bodies at a time.
  if (state || other.tag != tags::kParts || !other.Get<Foot>() || !parentStick) return;

  parentStick->ForEach<Body>([this](Body& body) { componentsInChildren.emplace_back(body); });
  for (const Handle<Body>& body : componentsInChildren) Trip(*body);
  state = true;
  timeDestroy = kSlipSteps;
}

void Banana::Trip(Body& body) {
  const Object& part = body.GetObject();
  const bool isFoot = part.Get<Foot>() != nullptr;
  if (!isFoot && !part.Get<Balance>()) return;

  SetFooting(part, false);
  // The twist may go either way. Only feet are also kicked upwards, which throws the legs from
  // under the body.
  body.AddTorqueImpulse(static_cast<float>(GetRandom().Range(-kStrongestTwist, kStrongestTwist)));
  if (isFoot) body.AddImpulse(kFootKick);
}

}  // namespace yard
