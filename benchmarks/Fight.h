#pragma once

#include "core/ModePlay.h"
#include "data/tables/ConfigSurvivalSpawn.h"
#include "playtest/fight/StickBot.h"
#include "playtest/harness/Session.h"

namespace yard {

struct FightSetup {
  /// The name of its template, without the folder.
  std::string map;
  /// Weapon ids.
  int left = 0;
  int right = 0;
  /// Above 0, the fight is survival against this many at all times.
  int enemies = 0;
};

/// The whole game in a round that never ends, with a bot on the stick and wings and pets on show.
class Fight {
 public:
  /// Runs until the round has been loaded.
  explicit Fight(const FightSetup& setup);

  /// Does for the coming frame what is not the game's own work: heals, reinforces and steers.
  void Tend();
  void Play(double seconds);

  Session session;

 private:
  void LoadRoundOnMap();
  void Reinforce();
  void SendPetsAway();

  FightSetup setup;
  StickBot bot;
  SpawnSurvivalData endlessWave;
  int64_t framesTended = 0;
};

}  // namespace yard
