#include "app/Game.h"

namespace yard {

Game::Game(const Environment& environment) : application(environment) {
  World& world = application.GetWorld();
  world.LoadScene("LoadingScene");
}

}  // namespace yard
