/*
 * Runs the loading screen as a routine that starts the managers, prepares the profile and then
 * moves a bar by one step a frame. The bar counts frames, not work: the set-up is done by the
 * second frame. The step that fills it sets the language, hides the screen and loads the next
 * scene.
 */
#include "screens/loading/LoadingScreenWindow.h"

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/UtilityGame.h"
#include "engine/content/ComponentType.h"
#include "screens/fight/MatchStart.h"
#include "screens/loading/StartUp.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

// From zero it takes 34 steps to fill the bar: 33 reach 0.99 and the next passes 1.
constexpr float kBarStep = 0.03f;

// The tutorial's opponent.
constexpr int kTutorCharacter = 3;
constexpr int kTutorWeapon = 4;
constexpr int kTutorWing = 3;

void CallbackCloseVSPanel() {
  UIController::Instance().CloseVSPanel();
  UIController::Instance().ShowTutorialChooseControl();
}

void StartTutorialFight(GameManager& manager) {
  DataSceneManager& match = DataSceneManager::Instance();
  SetPlayerFromProfile();
  const int petCount = static_cast<int>(manager.configPetPrice.itemConfigs.size());
  match.SetEnemyStage(kTutorCharacter, kTutorWeapon, kTutorWing,
                      manager.GetRandom().Range(0, petCount));
  UIController::Instance().ShowVSPanel();
  manager.LoadScene(SceneName::Gameplay, CallbackCloseVSPanel, UtilityGame::VersusSeconds);
}

}  // namespace

YARD_COMPONENT(LoadingScreenWindow)

Routine LoadingScreenWindow::LoadResource() {
  process = 0;
  InitManagers();
  UpdateSlider();
  // Gives the bar a frame to show its first step before the profile work goes on.
  co_await NextFrame();

  SetUpNewProfile();
  CheckUnlockAllWeapon();
  CheckUnlockAllCharacter();
  while (process < 1) {
    co_await NextFrame();
    UpdateSlider();
  }
}

void LoadingScreenWindow::PlayOnBoth(std::string_view animation) const {
  characterLeft->Play(0, animation, Playback::Loop);
  characterRight->Play(0, animation, Playback::Loop);
}

void LoadingScreenWindow::UpdateSlider() {
  process += kBarStep;
  fill->fillAmount = Clamp01(process);
  // The hand-over below is reached once a run, because the loop in LoadResource ends as soon as
  // process is no longer under 1.
  if (process < 1) return;

  // First, so that the versus panel is in the player's language too.
  SetupLanguage();
  UIController::Instance().HideLoadingScreen();
  GameManager& manager = GameManager::Instance();
  if (manager.userData.isPlayTutorial) {
    manager.LoadScene(SceneName::Home);
  } else {
    StartTutorialFight(manager);
  }
}

}  // namespace yard
