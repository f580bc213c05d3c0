#include "support/GameTest.h"

#include "app/ConnectServices.h"
#include "playtest/harness/Managers.h"

namespace yard {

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
  StartManagers();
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
