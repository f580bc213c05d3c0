#pragma once

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "engine/application/Application.h"
#include "playtest/harness/FakePlatform.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace yard {

/// A world on the shipped content, with no scene, the managers up (their first frame still
/// to come) and the profile as the first start leaves it. The outside world is `platform`.
class GameTest : public SteppedTest {
 protected:
  GameTest();
  ~GameTest() override;

  World& GetWorld() { return application->GetWorld(); }
  static GameManager& Manager() { return GameManager::Instance(); }
  static UserData& Profile() { return Manager().userData; }
  static DataSceneManager& Match() { return DataSceneManager::Instance(); }
  Preferences& Store() { return GetWorld().Get<Preferences>(); }

  /// Ends the run without a last save, and starts another on the same files. What was provided to
  /// the old world goes with it.
  void Restart();

  Object& Build(std::string_view json);

  FakePlatform platform;
  TemporaryFolder folder;

 private:
  void RunFrame(double seconds) final { application->Frame(seconds); }

  DataFolder dataFolder{folder.Path()};
  std::list<Template> templates;
  std::unique_ptr<Application> application;
};

}  // namespace yard
