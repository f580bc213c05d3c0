#pragma once

#include "core/profile/UserData.h"
#include "data/tables/ConfigRewardRanking.h"

namespace yard {

class Random;
struct ConfigTables;

/// Works on one of a profile's two boards. After each operation the player's own row and its row on
/// the board, if it has one, are the same.
class Leaderboard {
 public:
  Leaderboard(UserData& profile, RankType type);

  bool IsEmpty() const { return rows.empty(); }

  /// Fills an empty board with generated players.
  void Generate(const ConfigTables& tables, Random& random);
  /// Gives the generated players a day's play, and sorts the board.
  void AdvanceDay(Random& random);
  void Renumber();

  /// Unless there is one.
  void CreateOwnRow();
  /// Counts a battle. Then the own row takes the last place, if it is off the board and has caught
  /// up with it.
  void RecordBattle(int numberWin);
  const RankData& OwnRow() const { return own.value(); }
  /// A save holds the own row twice. Makes the two one again, from whichever the save had.
  void RejoinOwnRow();

 private:
  void Sort();
  RankData* OwnRowOnBoard();

  const UserData& profile;
  RankType type;
  std::optional<RankData>& own;
  std::vector<RankData>& rows;
};

}  // namespace yard
