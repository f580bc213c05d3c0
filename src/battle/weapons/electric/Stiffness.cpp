#include "battle/weapons/electric/Stiffness.h"

#include "battle/Countdown.h"
#include "battle/props/Teleportable.h"
#include "engine/physics/Body.h"

namespace yard {
namespace {

void LetGo(Body& body) { body.SetRotationFrozen(false); }

}  // namespace

Stiffness& Stiffness::Of(Object& object) {
  Stiffness* found = object.Get<Stiffness>();
  return found ? *found : object.Add<Stiffness>();
}

void Stiffness::Freeze() {
  GetObject().ForEach<Body>([this](Body& body) {
    if (!body.IsRunning() || !body.IsDynamic() || body.GetObject().Get<Teleportable>()) return;
    const auto found = std::ranges::find(held, &body, [](Held& one) { return one.body.Get(); });
    if (found != held.end()) {
      found->count = kFreezeSteps;
    } else if (body.GetConstraints() == Constraints::None) {
      // A lock that something else has put on is not a freeze's to take off.
      held.push_back({body, kFreezeSteps});
    }
    body.SetRotationFrozen(true);
  });
}

void Stiffness::OnStep() {
  for (Held& one : held) {
    if (!one.body) continue;
    // A body switched off with its weapon is given back now, not when it comes back.
    if (CountDown(one.count) || !one.body->IsRunning()) {
      LetGo(*one.body);
      one.body = nullptr;
    }
  }
  std::erase_if(held, [](const Held& one) { return !one.body; });
}

void Stiffness::OnDisable() {
  for (const Held& one : held) {
    if (one.body) LetGo(*one.body);
  }
  held.clear();
}

}  // namespace yard
