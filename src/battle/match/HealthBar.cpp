/*
 * Keeps one fighter's health and draws it as a bar that trails the head. Damage and healing change
 * the number and restart the time in sight; OnStep does the drawing, the fading and the final
 * stop.
 */
#include "battle/match/HealthBar.h"

#include "battle/match/BattleManager.h"
#include "core/DataSceneManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/render/views/SpriteView.h"

namespace yard {

YARD_COMPONENT(HealthBar)

namespace {

constexpr int kStepsInSight = 100;

}  // namespace

void HealthBar::OnStart() {
  const DataSceneManager& match = DataSceneManager::Instance();
  // Survival carries health over from the last round, and there the bar stays hidden until the
  // first change.
  if (match.modePlay == ModePlay::Survival) {
    currentHealth = match.currentHpSurvival;
  } else {
    timeDisappear = kStepsInSight;
  }
  Show(timeDisappear > 0);

  const BattleManager& battle = BattleManager::Instance();
  targetFollower = (isPlayer ? battle.headPlayer : battle.headEnemy)->GetObject();
  GetObject().Parent()->SetActive(targetFollower->IsActive());
  RegisterListener(*this, isPlayer ? EventID::PlayerRegenHealth : EventID::EnemyRegenHealth,
                   [this](float amount) { Heal(amount); });
}

void HealthBar::ReduceHealth(float damage) {
  if (isStop) return;
  timeDisappear = kStepsInSight;
  currentHealth -= damage;
  // The round ends at once, but isStop is set only in the next step. Further hits in between
  // report again, and FinishRound ignores them.
  if (currentHealth <= 0) BattleManager::Instance().FinishRound(!isPlayer);
}

void HealthBar::Heal(float amount) {
  if (isStop) return;
  currentHealth = std::min(currentHealth + amount, kMaxHealth);
  timeDisappear = kStepsInSight;
}

void HealthBar::OnStep() {
  // Shown before the count drops, so a count of 100 gives 100 visible steps.
  Show(timeDisappear > 0);
  if (timeDisappear > 0) --timeDisappear;

  // Also catches health that a kill zone has set to 0 without going through ReduceHealth.
  if (currentHealth <= 0) {
    currentHealth = 0;
    if (!std::exchange(isStop, true)) BattleManager::Instance().FreezeHeads();
  }
  myHealthBar->GetObject().SetLocalScale({currentHealth / kMaxHealth, 1});
  FollowHead();
}

void HealthBar::Show(bool isShown) {
  myHealthBar->color.a = holderHealthBar->color.a = isShown ? 1 : 0;
}

void HealthBar::FollowHead() {
  // The gap is measured from this object, but the parent is moved and carries it along. Each step
  // covers a fixed share of the gap, so the bar slows as it gets near.
  const Vec2 gap = targetFollower->Position() + Vec2{offsetX, offsetY} - GetObject().Position();
  Object& carrier = *GetObject().Parent();
  carrier.SetPosition(carrier.Position() + gap * (speed * kStepLength));
}

}  // namespace yard
