/*
 * Decides what follows a finished round in each mode. CheckEndGame picks the handler by mode, and
 * the handler reads the match score and isWin to choose between a revive offer, the end of the
 * match and another round. What the player sees next is mostly put off with DelayMethod, while
 * scores, ranks and survival progress are updated at once.
 */
#include <stdexcept>

#include "battle/match/BattleManager.h"
#include "battle/match/BattleScreens.h"
#include "battle/match/HealthBar.h"
#include "core/DataSceneManager.h"
#include "core/Extensions.h"
#include "core/GameManager.h"
#include "core/UtilityGame.h"
#include "core/events/EndGameProperties.h"
#include "core/events/EventDispatcherExtension.h"
#include "services/AnalyticsManager.h"

namespace yard {
namespace {

constexpr int kRoundsToWin = 2;
/// A round that began at no health could be neither won nor lost.
constexpr float kLeastCarriedHealth = 1;

// Seconds after the round's banner.
constexpr float kReviveDelay = 1;
constexpr float kEndDelay = 2;
constexpr float kVersusDelay = 2;
constexpr float kReloadDelay = 3;

DataSceneManager& Match() { return DataSceneManager::Instance(); }
BattleScreens& Screens() { return World::Current().Get<BattleScreens>(); }
bool HasPlayerWon() { return Match().numberPlayerWin >= kRoundsToWin; }
bool HasEnemyWon() { return Match().numberEnemyWin >= kRoundsToWin; }

}  // namespace

void BattleManager::CheckEndGame() {
  switch (Match().modePlay) {
    case ModePlay::StoryMode:
      return EndStoryRound();
    case ModePlay::Survival:
      return EndSurvivalRound();
    case ModePlay::OnlineMatch:
      return EndOnlineRound();
    case ModePlay::TwoPlayer:
      return EndTwoPlayerRound();
  }
  // Reached only by a value that none of the cases names, as each case returns.
  throw std::out_of_range("modePlay");
}

void BattleManager::EndStoryRound() {
  // Leaves before any stage result is logged or ranked, because a revive may still follow.
  if (HasEnemyWon()) return OfferRevive();

  AnalyticsManager& analytics = AnalyticsManager::Instance();
  if (HasPlayerWon()) {
    GameManager::Instance().AddRankCampaign(isWin);
    analytics.LogStageEnd(Match().stagePlay);
    return EndMatch(isWin);
  }

  if (isWin) {
    analytics.LogStageWin(Match().stagePlay);
  } else {
    analytics.LogStageLose(Match().stagePlay);
  }
  StartNextRound();
  // Runs at 2 seconds, ahead of the scene load that StartNextRound sets for 3.
  Extensions::DelayMethod(*this, kVersusDelay, [] { Match().UpdateWeapon(); });
}

void BattleManager::EndOnlineRound() {
  if (HasEnemyWon()) return OfferRevive();
  if (HasPlayerWon()) return EndMatch(isWin);
  StartNextRound();
}

void BattleManager::EndTwoPlayerRound() {
  // The match counts as won whichever side took it; the two scores tell who did.
  if (HasEnemyWon() || HasPlayerWon()) return EndMatch(true);
  StartNextRound();
}

void BattleManager::EndSurvivalRound() {
  DataSceneManager& match = Match();
  // Both bonuses last one round, so they are cleared before the result is looked at.
  match.hasSurvivalShield = match.hasSurvivalAttack = false;
  if (!isWin) {
    GameManager::Instance().AddRankSurvival(match.roundSurvival);
    Extensions::DelayMethod(*this, kEndDelay, [this] {
      // A survival run ends by a defeat, yet it is posted as won, with the rounds reached in place
      // of the player's wins. The round number is read when the delay is over.
      PostEvent(*this, EventID::EndGame, EndGameProperties{true, Match().roundSurvival, 0});
    });
    return;
  }

  // The next round's health bar starts from this value. A player left with 0.4 health goes on with
  // 1.
  match.currentHpSurvival = std::max(healthPlayer->currentHealth, kLeastCarriedHealth);
  match.SetNumberEnemyKill(0);
  ++match.roundSurvival;
  match.SetMapSurvival();
  Screens().ShowRegenHealthPanel();
}

void BattleManager::OfferRevive() {
  Extensions::DelayMethod(*this, kReviveDelay, [] { Screens().ShowReviveWindow(); });
}

void BattleManager::EndMatch(bool countsAsWon) {
  Extensions::DelayMethod(*this, kEndDelay, [this, countsAsWon] {
    PostEvent(*this, EventID::EndGame,
              EndGameProperties{countsAsWon, Match().numberPlayerWin, Match().numberEnemyWin});
  });
}

// The versus panel shows at 2 seconds and the scene loads at 3, so the panel covers the change.
// The load replaces the scene that holds this manager, which is why the callback is static and
// keeps no pointer to it.
void BattleManager::StartNextRound() {
  Extensions::DelayMethod(*this, kVersusDelay, [] { Screens().ShowVSPanel(); });
  Extensions::DelayMethod(*this, kReloadDelay, [] {
    GameManager::Instance().LoadScene(SceneName::Gameplay, CallbackCloseVSPanel,
                                      UtilityGame::VersusSeconds);
  });
}

void BattleManager::CallbackCloseVSPanel() { Screens().CloseVSPanel(); }

}  // namespace yard
