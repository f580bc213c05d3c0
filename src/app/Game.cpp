#include "app/Game.h"

#include "app/ConnectServices.h"
#include "app/ScreenRequests.h"
#include "battle/match/BattleManager.h"
#include "core/Upcalls.h"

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
  auto& screens = world.Use<ScreenRequests>();
  world.Provide<TryWeaponOffer>(screens);
  world.Provide<BattleScreens>(screens);
  world.LoadScene("LoadingScene");
}

}  // namespace yard
