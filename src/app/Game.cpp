#include "app/Game.h"

#include "app/ConnectServices.h"

namespace yard {

Game::Game(const Environment& environment) : application(environment) {
  World& world = application.GetWorld();
  ConnectServices(world);
  world.LoadScene("LoadingScene");
}

}  // namespace yard
