/*
 * Starts the four ways to play. Online and survival matches pass a connection check, fill the
 * match record and load the fight, whereas story and two-player set the mode and leave the rest to
 * the screens they open.
 */
#include "screens/home/RightHomePanel.h"

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "screens/fight/MatchStart.h"
#include "screens/router/UIController.h"
#include "screens/story/StoryModeWindowProperties.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace yard {
namespace {

void ShowStoryMode() {
  DataSceneManager::Instance().modePlay = ModePlay::StoryMode;
  UIController::Instance().ShowStoryModeWindow(
      StoryModeWindowProperties::Of(GameManager::Instance()));
}

void PlayOnlineMatch() {
  AnalyticsManager::Instance().LogOnlineMatch();
  BeginMatch(ModePlay::OnlineMatch).SetEnemyRandom();
  StartFight();
}

// Loads the scene directly instead of through StartFight, so a run begins with neither versus
// panel nor weapon offer.
void PlaySurvival() {
  AnalyticsManager::Instance().LogPlaySurvival();
  DataSceneManager& match = BeginMatch(ModePlay::Survival);
  match.SetMapSurvival();
  match.ResetSurvival();
  GameManager::Instance().LoadScene(SceneName::Gameplay);
}

}  // namespace

YARD_COMPONENT(RightHomePanel)

bool RightHomePanel::AllowsInput() const {
  // Refuses input while a scene loads, so that a second press cannot start another match on top.
  return PanelScreen::AllowsInput() && !GetWorld().IsLoadingScene();
}

void RightHomePanel::OnCreate() {
  buttonStoryMode->AddListener(ShowStoryMode);
  buttonOnlineMatch->AddListener([] { UIController::Instance().CheckInternet(PlayOnlineMatch); });
  buttonTwoPlayer->AddListener([this] { PlayTwoPlayer(); });
  buttonSurvival->AddListener([] { UIController::Instance().CheckInternet(PlaySurvival); });
}

void RightHomePanel::PlayTwoPlayer() {
  AdsManager::Instance().HideBanner();
  DataSceneManager::Instance().modePlay = ModePlay::TwoPlayer;
  UIController& router = UIController::Instance();
  router.ShowInventoryPanel(TabInventory::Hero, true);
  router.HideLeftHomePanel();
  router.HideRightHomePanel();
  // Sent last, when the inventory is already open and the home panels have been told to hide.
  PostEvent(*this, EventID::ShowTwoPlayer);
}

}  // namespace yard
