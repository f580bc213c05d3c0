#pragma once

#include "battle/match/BattleScreens.h"
#include "core/DataSceneManager.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Session.h"

namespace yard {

struct ArenaSetup {
  /// Weapon ids.
  int left = 0;
  int right = 0;
  /// The pet that both sides carry, or -1.
  int pet = -1;
  /// An index into the full list, whose first map is flat and walled; in survival, the layout.
  int map = 0;
  int level = 5;
  ModePlay mode = ModePlay::StoryMode;
  SettingHandPlay hands = SettingHandPlay::OneHand;
  uint64_t seed = 1;
};

/// The real game started straight into the fight scene. In place of the screens it has only the
/// sticks, and notes what the fight asks for.
class Arena final : BattleScreens {
 public:
  /// A screen that the fight asked for, and when.
  struct Request {
    std::string operation;
    double time = 0;
  };

  /// Runs the first frame of a round.
  explicit Arena(const ArenaSetup& setup);

  /// Gives the sides these weapons from the next round on, and the computer the setup's level.
  void Arm(int left, int right) const;
  /// Starts another round from the match record as it is now, and runs its first frame.
  void Reload();
  /// Runs frames until this many more physics steps are done.
  void Steps(int count);
  World& GetWorld() const { return session.GetWorld(); }

  std::vector<Request> requests;
  Session session;
  Hands hands{session};

 private:
  void Prepare(World& world);
  void Note(const char* operation);

  void ShowBattlePanel() override;
  void ShowVSPanel() override { Note("ShowVSPanel"); }
  void CloseVSPanel() override { Note("CloseVSPanel"); }
  void ShowReviveWindow() override { Note("ShowReviveWindow"); }
  void ShowRegenHealthPanel() override { Note("ShowRegenHealthPanel"); }

  ArenaSetup setup;
};

}  // namespace yard
