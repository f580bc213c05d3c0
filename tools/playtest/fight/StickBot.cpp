/*
 * Turns the decisions of Tactics into stick pushes, one per call to Play. A plan is kept between
 * calls and replaced once its decision period has run out, while the direction to the target is
 * worked out afresh each time. The push goes to a game pad or to the finger on the left stick.
 */
#include "playtest/fight/StickBot.h"

#include "battle/fighter/EnemyDirection.h"
#include "core/DataSceneManager.h"
#include "core/NameConstants.h"
#include "engine/scene/World.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/harness/Session.h"
#include "playtest/harness/VirtualPads.h"

namespace yard {

namespace {

/// A survival enemy this far above the player is on a ledge, and has to be lured off it.
constexpr float kOutOfReach = 4;
constexpr float kLureX = -9;

/// The hip of the nearest computer fighter who is still on their feet, or open ground to wait on.
Vec2 NearestOpponent(const World& world) {
  const bool isSurvival = DataSceneManager::Instance().modePlay == ModePlay::Survival;
  const Vec2 player = FighterProbe::Left().Part("Hip").Position();
  std::optional<Vec2> nearest;
  for (Object* root : world.Roots()) {
    const Object* controller = root->IsActive() ? root->Find("Controller") : nullptr;
    const auto* opponent = controller ? controller->Get<EnemyDirection>() : nullptr;
    if (!opponent || !opponent->IsRunning()) continue;
    const Vec2 hip = root->Find("Hip")->Position();
    // With the player at y 1, a survival enemy at y 5.5 is 4.5 above and is passed over. If nobody
    // else is left, the bot heads for kLureX at the player's own height.
    if (isSurvival && hip.y - player.y > kOutOfReach) continue;
    if (!nearest || Distance(player, hip) < Distance(player, *nearest)) nearest = hip;
  }
  return nearest.value_or(Vec2{kLureX, player.y});
}

}  // namespace

void StickBot::Play() {
  Play(pad == 2 ? FighterProbe::Left().Part("Hip").Position()
                : NearestOpponent(session.GetWorld()));
}

void StickBot::Play(Vec2 target) {
  const GameTime& time = session.GetWorld().Time();
  if (time.now >= nextDecision) {
    nextDecision = time.now + Tactics::kDecisionPeriod;
    const Plan next = tactics.Decide(plan.deviation, dice);
    // A plan that stands still but changes the deviation is not a rest: the stick is still pushed,
    // to turn the aim.
    isResting = !next.moves && next.deviation == plan.deviation;
    plan = next;
    // Decided at step 40, this gives 41: the stick is off for as long as the count stays 40, and
    // is pushed again from 41.
    if (plan.firesSkill) offUntilStep = time.stepCount + 1;
  }
  const bool isOff = time.stepCount < offUntilStep;
  const FighterProbe self = pad == 2 ? FighterProbe::Right() : FighterProbe::Left();
  const Vec2 towards = (target - self.Part("Controller").Position()).Normalized();
  const Vec2 push = isResting || isOff ? Vec2{} : (towards + plan.deviation).Normalized();
  if (pad != 0) return session.Pads().SetStick(pad, push);
  if (isOff) return hands.ReleaseStick(NameConstants::LeftJoystick);
  hands.PushStick(NameConstants::LeftJoystick, push);
}

}  // namespace yard
