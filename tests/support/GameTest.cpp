#include "support/GameTest.h"

#include "app/ConnectServices.h"
#include "core/events/EventDispatcher.h"
#include "core/sound/AudioClipManager.h"
#include "services/AdsManager.h"
#include "services/NotificationManager.h"

namespace yard {
namespace {

void SetUpFirstStart(GameManager& game) {
  game.userData.createdTimestamp = 1;
  game.FakeRankCampaign();
  game.FakeRankSurvival();
  game.CreateRankSurvival();
  game.CreateRankCampaign();
  game.AddItem(ItemType::Weapon, 0, 1);
  game.AddItem(ItemType::Weapon, 2, 1);
  game.AddItem(ItemType::Character, 0, 1);
}

}  // namespace

GameTest::GameTest() { Restart(); }
GameTest::~GameTest() = default;

void GameTest::Restart() {
  application.reset();
  application = std::make_unique<Application>(Environment{.content = ContentFolder(),
                                                          .dataFolder = dataFolder,
                                                          .clock = platform.clock,
                                                          .device = platform.device,
                                                          .http = platform.http,
                                                          .notifier = platform.notifier,
                                                          .seed = 1});
  ConnectServices(GetWorld());
  Manager().Init();
  Profile() = Manager().LoadUserData();
  EventDispatcher::Instance().Init();
  AudioClipManager::Instance().Init();
  AdsManager::Instance().Init();
  AnalyticsManager::Instance().Init();
  Match().Init();
  NotificationManager::Instance().Init();
  if (Profile().createdTimestamp <= 0) SetUpFirstStart(Manager());
}

Object& GameTest::Build(std::string_view json) {
  return GetWorld().Instantiate(
      templates.emplace_back(Template::Parse(GetWorld().GetResources(), "Test", json)));
}

void GameTest::Steps(int count) {
  for (int i = 0; i < count; ++i) application->Frame(kStepLength);
}

void GameTest::RunFor(double seconds) {
  Steps(static_cast<int>(std::lround(seconds / kStepLength)));
}

}  // namespace yard
