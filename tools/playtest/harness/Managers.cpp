#include "playtest/harness/Managers.h"

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/events/EventDispatcher.h"
#include "core/sound/AudioClipManager.h"
#include "services/AdsManager.h"
#include "services/NotificationManager.h"

namespace yard {

void StartManagers() {
  GameManager& game = GameManager::Instance();
  game.Init();
  game.userData = game.LoadUserData();
  EventDispatcher::Instance().Init();
  AudioClipManager::Instance().Init();
  AdsManager::Instance().Init();
  AnalyticsManager::Instance().Init();
  DataSceneManager::Instance().Init();
  NotificationManager::Instance().Init();
  if (game.userData.createdTimestamp > 0) return;

  game.userData.createdTimestamp = 1;
  game.FakeRankCampaign();
  game.FakeRankSurvival();
  game.CreateRankSurvival();
  game.CreateRankCampaign();
  game.AddItem(ItemType::Weapon, 0, 1);
  game.AddItem(ItemType::Weapon, 2, 1);
  game.AddItem(ItemType::Character, 0, 1);
}

}  // namespace yard
