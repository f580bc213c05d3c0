/*
 * Assembles the game: the constructor registers the services and the upward calls from lower
 * layers, loads the config tables and then asks for the loading scene. That order lets the scene's
 * code find its providers and tables in place. LoadAhead is a separate step that queues content by
 * path.
 */
#include "app/Game.h"

#include "app/ConnectServices.h"
#include "app/ScreenRequests.h"
#include "battle/match/BattleManager.h"
#include "core/Upcalls.h"
#include "data/ConfigTables.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace yard {
namespace {

/// Lets the match record's kill counter end the round.
class BattleRoundEnd final : public RoundEnd {
 public:
  void FinishRound(bool isWin) override { BattleManager::Instance().FinishRound(isWin); }
};

}  // namespace

Game::Game(const Environment& environment) : application(environment) {
  World& world = application.GetWorld();
  ConnectServices(world);
  world.Provide<RoundEnd>(world.Use<BattleRoundEnd>());
  // One object answers for both interfaces, and passes their requests to the same router.
  auto& screens = world.Use<ScreenRequests>();
  world.Provide<TryWeaponOffer>(screens);
  world.Provide<BattleScreens>(screens);
  // A damaged table stops the game here, before the profile is read and repaired against it.
  ConfigTables::Load(world.GetResources());
  world.LoadScene("LoadingScene");
}

void Game::LoadAhead() {
  Resources& content = application.GetWorld().GetResources();
  std::vector<std::string> templates{"Scenes/LoadingScene", "Scenes/Home"};
  for (const std::string& screen : content.List("templates/Screens")) {
    // List gives names relative to the folder it was asked for, so the template path needs its
    // "Screens/" put back.
    templates.push_back("Screens/" + screen);
  }
  content.LoadAhead(Resources::Paths<Template>{std::move(templates)},
                    Resources::Paths<Sprite>{content.List(Sprite::kFolder)},
                    Resources::Paths<SkeletonData>{content.List(SkeletonData::kFolder)});
}

}  // namespace yard
