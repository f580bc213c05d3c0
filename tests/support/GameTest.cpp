/*
 * Starts the application on the shipped content for each test, and again on the same data folder
 * when a test asks for a restart.
 */
#include "support/GameTest.h"

#include "app/ConnectServices.h"
#include "playtest/harness/Managers.h"

namespace yard {

GameTest::GameTest() { Restart(); }
GameTest::~GameTest() = default;

void GameTest::Restart() {
  // Without this, the new application would be built while the old one was still alive.
  application.reset();
  application =
      std::make_unique<Application>(platform.MakeEnvironment(ContentFolder(), dataFolder, 1));
  ConnectServices(GetWorld());
  StartManagers();
}

Object& GameTest::Build(std::string_view json) {
  // A list never moves its elements, so templates built earlier keep their addresses as more are
  // added.
  return GetWorld().Instantiate(
      templates.emplace_back(Template::Parse(GetWorld().GetResources(), "Test", json)));
}

}  // namespace yard
