#include "playtest/fight/StickBot.h"

#include "core/NameConstants.h"
#include "engine/scene/World.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/harness/Session.h"

namespace yard {

void StickBot::Play() { Play(FighterProbe::Right().Part("Hip").Position()); }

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
