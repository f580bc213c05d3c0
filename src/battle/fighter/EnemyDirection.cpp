/*
 * Supplies the second fighter's input and, for the computer, a repeating decision. UpdateAI only
 * writes fields: the base class adds Devx and Devy to the input and applies tempAbility, and Move
 * scales the steering by pauseFindTarget.
 */
#include "battle/fighter/EnemyDirection.h"

#include "battle/match/BattleManager.h"
#include "core/DataSceneManager.h"
#include "core/NameConstants.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Joystick.h"

namespace yard {

YARD_COMPONENT(EnemyDirection)

namespace {

bool IsHuman() { return DataSceneManager::Instance().modePlay == ModePlay::TwoPlayer; }

}  // namespace

void EnemyDirection::OnStart() {
  if (makesPlans && !IsHuman()) SetupAI();
}

void EnemyDirection::SetupAI() {
  tactics = Tactics(DataSceneManager::Instance().aiLevel);
  Repeat(Tactics::kDecisionPeriod, Tactics::kDecisionPeriod, [this] { UpdateAI(); });
}

void EnemyDirection::UpdateAI() {
  // The last deviation goes back in, so a plan can build on the one before.
  const Plan plan = tactics.Decide({Devx, Devy}, GetRandom());
  Devx = plan.deviation.x;
  Devy = plan.deviation.y;
  pauseFindTarget = plan.moves ? 1 : 0;
  // The 0 blanks the direction on the next step, which the weapon reads as a let-go; the base
  // class then restores it to 1.
  tempAbility = plan.firesSkill ? 0 : 1;
}

Vec2 EnemyDirection::InputDirection() {
  if (IsHuman()) return GetWorld().Use<Joysticks>().Axes(NameConstants::RightJoystick);
  return (BattleManager::Instance().hipPlayer->Position() - GetObject().Position()).Normalized();
}

}  // namespace yard
