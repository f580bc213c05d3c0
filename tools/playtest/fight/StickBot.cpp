#include "playtest/fight/StickBot.h"

#include "battle/fighter/EnemyDirection.h"
#include "core/NameConstants.h"
#include "engine/scene/World.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/harness/Session.h"

namespace yard {

namespace {

/// The hip of the nearest computer fighter who is still on their feet, or the middle of the arena.
Vec2 NearestOpponent(const World& world) {
  const Vec2 player = FighterProbe::Left().Part("Hip").Position();
  std::optional<Vec2> nearest;
  for (Object* root : world.Roots()) {
    const Object* controller = root->IsActive() ? root->Find("Controller") : nullptr;
    const auto* opponent = controller ? controller->Get<EnemyDirection>() : nullptr;
    if (!opponent || !opponent->IsRunning()) continue;
    const Vec2 hip = root->Find("Hip")->Position();
    if (!nearest || Distance(player, hip) < Distance(player, *nearest)) nearest = hip;
  }
  return nearest.value_or(Vec2{0, player.y});
}

}  // namespace

void StickBot::Play() { Play(NearestOpponent(session.GetWorld())); }

void StickBot::Play(Vec2 target) {
  const GameTime& time = session.GetWorld().Time();
  if (time.now >= nextDecision) {
    nextDecision = time.now + Tactics::kDecisionPeriod;
    const Plan next = tactics.Decide(plan.deviation, dice);
    isResting = !next.moves && next.deviation == plan.deviation;
    plan = next;
    if (plan.firesSkill) offUntilStep = time.stepCount + 1;
  }
  if (time.stepCount < offUntilStep) return hands.ReleaseStick(NameConstants::LeftJoystick);

  const Vec2 towards = (target - FighterProbe::Left().Part("Controller").Position()).Normalized();
  const Vec2 push = isResting ? Vec2{} : (towards + plan.deviation).Normalized();
  hands.PushStick(NameConstants::LeftJoystick, push);
}

}  // namespace yard
