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

void StartFight(bool mayOfferWeapons) {
  const auto begin = [mayOfferWeapons] {
    UIController::Instance().CloseVSPanel();
    if (mayOfferWeapons) GameManager::Instance().CheckShowTryWeapon();
  };
  GameManager::Instance().LoadScene(SceneName::Gameplay, begin, UtilityGame::VersusSeconds);
  UIController::Instance().ShowVSPanel();
}

}  // namespace yard
