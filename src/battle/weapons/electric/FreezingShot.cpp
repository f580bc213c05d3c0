#include "battle/weapons/electric/FreezingShot.h"

#include "battle/Countdown.h"
#include "battle/props/Teleportable.h"

namespace yard {
namespace {

constexpr int kFreezeSteps = 75;

}  // namespace

void FreezingShot::Freeze(Object& struck) {
  if (!struck.Parent()) return;
  victim = struck;
  struck.Parent()->ForEach<Body>([this](Body& body) {
    if (!body.IsRunning() || !body.IsDynamic() || body.GetObject().Get<Teleportable>()) return;
    const auto held = std::ranges::find(frozen, &body, [](Frozen& one) { return one.body.Get(); });
    if (held != frozen.end()) {
      held->count = kFreezeSteps;
    } else if (body.GetConstraints() == Constraints::None) {
      // A lock that something else has put on is not this shot's to take off.
      frozen.push_back({body, kFreezeSteps});
    }
    body.SetRotationFrozen(true);
  });
}

void FreezingShot::OnStep() {
  for (Frozen& held : frozen) {
    if (!CountDown(held.count) || !held.body) continue;
    held.body->SetRotationFrozen(false);
    held.body = nullptr;
  }
  std::erase_if(frozen, [](const Frozen& held) { return !held.body; });
}

void FreezingShot::OnFrame() {
  const bool crackles = IsFreezing() && victim;
  if (crackles) sparks->SetPosition(victim->Position());
  sparks->SetActive(crackles);
}

void FreezingShot::OnDisable() {
  for (const Frozen& held : frozen) {
    if (held.body) held.body->SetRotationFrozen(false);
  }
  frozen.clear();
}

}  // namespace yard
