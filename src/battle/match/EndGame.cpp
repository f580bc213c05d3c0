/*
 * Ends the round when a fighter's body or boot touches the zone, by emptying that side's health
 * bar and reporting the other side as winner.
 */
#include "battle/match/EndGame.h"

#include "battle/Sides.h"
#include "battle/match/BattleManager.h"
#include "battle/match/HealthBar.h"
#include "battle/weapons/Weapon.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(EndGame)

namespace {

/// Something on a fighter's layer that is no part of the fighter.
constexpr std::string_view kHarmlessName = "Slice Teleportation";

}  // namespace

void EndGame::OnContact(const Contact& contact) {
  if (isStop) return;
  const Object& fallen = contact.OtherObject();
  const auto* weapon = fallen.Get<Weapon>();
  const bool isBoot = weapon && weapon->IsPartOfFighter();
  const auto isOnSide = [&](Layer bodyLayer, Layer otherBootLayer) {
    // A body counts by its layer. A boot counts for this side unless it lies on the other side's
    // boot layer.
    return (fallen.GetLayer() == bodyLayer && fallen.name != kHarmlessName) ||
           (isBoot && fallen.GetLayer() != otherBootLayer);
  };

  if (isOnSide(layers::kEnemy, layers::kFloorBlue)) Defeat(false);
  if (isOnSide(layers::kPlayer, layers::kFloorRed)) Defeat(true);
}

void EndGame::Defeat(bool isPlayer) {
  BattleManager& battle = BattleManager::Instance();
  (isPlayer ? battle.healthPlayer : battle.healthEnemy)->currentHealth = 0;
  // FinishRound wants to know whether the player won, so the fallen side is negated: Defeat(true)
  // reports false.
  battle.FinishRound(!isPlayer);
  isStop = true;
}

}  // namespace yard
