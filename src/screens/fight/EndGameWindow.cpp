/*
 * Closes a match in two stages. Opening the window shows the result, clears the round score,
 * records a passed stage and pays the gold straight away, so leaving by any button loses nothing.
 * After that the player may watch an ad for the rest of the triple gold, go home, or go on. The
 * match record outlives the fight, and its mode decides both how the result is worded and where
 * the next button leads.
 */
#include "screens/fight/EndGameWindow.h"

#include "core/DataSceneManager.h"
#include "core/Extensions.h"
#include "core/GameManager.h"
#include "core/Helpers.h"
#include "core/UtilityGame.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UiSkeleton.h"
#include "localization/Localization.h"
#include "screens/fight/MatchStart.h"
#include "screens/kit/LocalizeHelper.h"
#include "screens/kit/WatchAd.h"
#include "screens/previews/Figures.h"
#include "screens/reward/AnimateGold.h"
#include "screens/reward/Grants.h"
#include "screens/router/UIController.h"
#include "screens/story/StoryModeWindowProperties.h"
#include "services/AdsManager.h"

namespace yard {
namespace {

constexpr float kLoserShare = 0.2f;
constexpr int kAdMultiplier = 3;
constexpr int kFlyingCoins = 15;
constexpr float kNextDelaySeconds = 2;
/// From the triple gold to the home screen.
constexpr float kCountUpSeconds = 2;

/// The first stage not yet won, or the last once all are.
void SetNextStage() {
  // The count of passed stages doubles as the row of the next one: with seven passed, row 7 is the
  // eighth stage. The minimum keeps the row within the table once all are passed.
  const GameManager& game = GameManager::Instance();
  const size_t row = std::min<size_t>(game.userData.stageDatas.size(), UtilityGame::MaxStage - 1);
  SetStage(game.configStageEnemy.stageEnemies.at(row));
}

// The loadout is read from the profile again, so the next match uses what is selected now.
void SetNextOnlineMatch() {
  SetPlayerFromProfile();
  DataSceneManager::Instance().SetEnemyRandom();
}

// The map opens from the load's callback, because it belongs to the home scene and must wait for
// it.
void GoToStoryMap() {
  GameManager::Instance().LoadScene(SceneName::Home, [] {
    UIController::Instance().ShowStoryModeWindow(
        StoryModeWindowProperties::Of(GameManager::Instance()));
  });
}

}  // namespace

YARD_COMPONENT(EndGameWindow)

void EndGameWindow::OnCreate() {
  buttonHome->AddListener([this] { Home(); });
  buttonReward->AddListener([this] { ClaimReward(); });
  buttonNext->AddListener([this] { NextGame(); });
}

// The next button stays hidden for two seconds, counted in real time so that a slowed or stopped
// game clock cannot hold it back.
void EndGameWindow::OnEnable() {
  buttonNext->GetObject().SetActive(false);
  Extensions::DelayRealTimeMethod(*this, kNextDelaySeconds,
                                  [this] { buttonNext->GetObject().SetActive(true); });
}

void EndGameWindow::OnOpen() {
  GameManager& game = GameManager::Instance();
  DataSceneManager& match = DataSceneManager::Instance();
  const bool isStory = match.modePlay == ModePlay::StoryMode;
  const bool hasPassedStage = isStory && Properties().isWin;

  ShowResult();
  buttonReward->interactable = true;
  match.ResetBattle();
  // The pass is recorded before ShowStars, which reads the stage's stars back from the profile.
  if (hasPassedStage) game.AddPassStage(match.stagePlay);
  ShowStars(hasPassedStage);
  AdsManager::Instance().ShowInterstitial();
  AdsManager::Instance().HideBanner();
  game.AddItem(MoneyItem(MoneyType::Gold, GetFinalGold()));
  if (isStory) AnalyticsManager::Instance().LogStageEnd(match.stagePlay);
}

// A loss pays a fifth, rounded to the nearest whole: 100 gold becomes 20, and 13 becomes 3 from
// 2.6. The label, the payment and the ad bonus all come through here and so agree.
int EndGameWindow::GetFinalGold() const {
  const int gold = DataSceneManager::Instance().GetGold();
  if (Properties().isWin) return gold;
  return static_cast<int>(std::lrint(static_cast<float>(gold) * kLoserShare));
}

void EndGameWindow::ShowResult() {
  const EndGameProperties& result = Properties();
  win->SetActive(result.isWin);
  lose->SetActive(!result.isWin);
  textScore->text = fmt::format("{}-{}", result.numberPlayerWin, result.numberEnemyWin);
  textReward->text = Helpers::ConvertKMT(GetFinalGold());
  textNumberX3->text = Helpers::ConvertKMT(kAdMultiplier * GetFinalGold());
  textNext->text = Localization::Current().LocalCultureInfo().ToUpper(Localized("next"));

  // A survival run and a two-player match always count as won, whoever fell.
  const DataSceneManager& match = DataSceneManager::Instance();
  title->SetKey(match.modePlay == ModePlay::Survival ? "good_run" : "victory");
  // The window counts a two-player match as won, so the score has to tell who won it. At 1-2 the
  // figure is dressed as the second player's fighter and still plays "win".
  const bool hasSecondPlayerWon =
      match.modePlay == ModePlay::TwoPlayer && result.numberEnemyWin > result.numberPlayerWin;
  DressFigure(*figure, hasSecondPlayerWon ? match.enemyId : match.playerId);
  figure->Play(0, result.isWin ? "win" : "lose", Playback::Loop);
}

void EndGameWindow::ShowStars(bool hasPassedStage) {
  holderStars->SetActive(hasPassedStage);
  // The stars are set even when their holder is hidden, which does no harm because the holder
  // decides whether they are seen.
  const int earned = GameManager::Instance().GetStarStage(DataSceneManager::Instance().stagePlay);
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < earned);
}

void EndGameWindow::ClaimReward() {
  WatchAd(RewardFor::WatchAdsEndGameX3, [this] { PayTripleGold(); });
}

// OnOpen has already paid the single amount, so just the difference is added: for 20 paid, 40 more
// makes the promised 60. The button is disabled first so that the bonus is not claimed again while
// the coins fly.
void EndGameWindow::PayTripleGold() {
  buttonReward->interactable = false;
  const int paid = GetFinalGold();
  const int extra = (kAdMultiplier - 1) * paid;
  GameManager::Instance().AddItem(MoneyItem(MoneyType::Gold, extra));
  animateGold->AddCoins(kFlyingCoins, textReward->GetObject().Position(), extra, paid);
  Extensions::DelayMethod(*this, kCountUpSeconds, [] {
    UIController::Instance().HideEndGameWindow();
    GameManager::Instance().LoadScene(SceneName::Home,
                                      [] { UIController::Instance().ShowLeftHomePanel(); });
  });
}

void EndGameWindow::Leave() {
  // The window takes a moment to close, in which the triple gold's timer could still go off.
  StopRoutines();
  AdsManager::Instance().ShowInterstitial();
  UIController::Instance().HideEndGameWindow();
}

void EndGameWindow::Home() {
  Leave();
  GameManager::Instance().LoadScene(SceneName::Home);
}

// The opponent and stage must be in the record before StartFight loads the scene. Two players get
// a rematch with the fighters already there, and a survival run returns to the story map.
void EndGameWindow::NextGame() {
  Leave();
  switch (DataSceneManager::Instance().modePlay) {
    case ModePlay::StoryMode:
      SetNextStage();
      return StartFight();
    case ModePlay::OnlineMatch:
      SetNextOnlineMatch();
      return StartFight();
    case ModePlay::TwoPlayer:
      return StartFight();
    case ModePlay::Survival:
      return GoToStoryMap();
  }
  // Reached only by a value outside the four modes, since each case returns.
  throw std::out_of_range("there is no such mode");
}

}  // namespace yard
