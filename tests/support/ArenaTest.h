#pragma once

#include <gmock/gmock.h>

#include "battle/match/BattleManager.h"
#include "playtest/fight/Arena.h"

namespace yard {

/// A round of the real fight scene, begun by the test.
class ArenaTest : public testing::Test {
 protected:
  /// Enough for the fighters to be let go and for every weapon to be warm and charged.
  static constexpr int kStepsUntilReady = 260;

  Arena& Begin(const ArenaSetup& setup = {}) {
    arena.reset();
    arena = std::make_unique<Arena>(setup);
    return *arena;
  }

  /// Two players, so that nobody moves unless the test pushes a stick, standing and ready.
  Arena& BeginStandOff(ArenaSetup setup = {}) {
    setup.mode = ModePlay::TwoPlayer;
    Begin(setup).Steps(kStepsUntilReady);
    return *arena;
  }

  void Steps(int count) { arena->Steps(count); }
  World& GetWorld() { return arena->GetWorld(); }
  static BattleManager& Battle() { return BattleManager::Instance(); }
  static DataSceneManager& Match() { return DataSceneManager::Instance(); }
  static FighterProbe Left() { return FighterProbe::Left(); }
  static FighterProbe Right() { return FighterProbe::Right(); }

  /// Pushes a stick for some steps, lets go, and runs the step that sees the let-go.
  void Flick(std::string_view stick, Vec2 direction, int steps = 10) {
    arena->hands.PushStick(stick, direction);
    Steps(steps);
    arena->hands.ReleaseStick(stick);
    Steps(1);
  }

  /// The shots and effects of this name that are out of their pool now.
  std::vector<Object*> Spawned(std::string_view name) {
    std::vector<Object*> found;
    for (Object* root : GetWorld().Roots()) {
      if (root->IsActive() && root->name == name) found.push_back(root);
    }
    return found;
  }

  std::unique_ptr<Arena> arena;
};

}  // namespace yard
