/*
 * Fills the match record and then loads the fight from it. A caller begins the match, adds an
 * opponent and calls StartFight last, because the versus panel and the scene present what the
 * record holds by then.
 */
#include "screens/fight/MatchStart.h"

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/UtilityGame.h"
#include "screens/router/UIController.h"

namespace yard {

void SetPlayerFromProfile() {
  const UserData& profile = GameManager::Instance().userData;
  DataSceneManager::Instance().SetPlayer(profile.heroSelectedId, profile.weaponSelectedId,
                                         profile.wingSelectedId, profile.petSelectedId);
}

DataSceneManager& BeginMatch(ModePlay mode) {
  DataSceneManager& match = DataSceneManager::Instance();
  match.modePlay = mode;
  // Runs before the two-player override, so that the forced one-hand setting has the last word.
  match.ChangeSettings();
  // The second stick lies where the buttons would.
  if (mode == ModePlay::TwoPlayer) match.settingHandPlay = SettingHandPlay::OneHand;
  match.ResetBattle();
  SetPlayerFromProfile();
  return match;
}

void SetStage(const StageEnemy& stage) {
  DataSceneManager& match = DataSceneManager::Instance();
  match.stagePlay = stage.stage;
  match.SetEnemyStage(stage.characterSkinId, stage.weaponId, stage.wingId, stage.petId);
}

void StartFight() {
  // Taken now and carried by value, since the callback runs later, once the scene has loaded. Two
  // players skip the check and with it the weapon offer.
  const bool mayOfferWeapons = DataSceneManager::Instance().modePlay != ModePlay::TwoPlayer;
  const auto begin = [mayOfferWeapons] {
    UIController::Instance().CloseVSPanel();
    if (mayOfferWeapons) GameManager::Instance().CheckShowTryWeapon();
  };
  GameManager::Instance().LoadScene(SceneName::Gameplay, begin, UtilityGame::VersusSeconds);
  UIController::Instance().ShowVSPanel();
}

}  // namespace yard
