/*
 * Updates the campaign and survival leaderboards held in the profile. Each method builds a
 * short-lived Leaderboard over userData for one rank type and lets it do the work. The daily and
 * battle updates then save, while creating the own row and renumbering make no save call here.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "core/SaturatingAdd.h"
#include "core/TableDraws.h"
#include "core/profile/Leaderboard.h"

namespace yard {

void GameManager::FakeRankCampaign() { FakeRank(RankType::Global); }
void GameManager::FakeRankSurvival() { FakeRank(RankType::Survival); }

void GameManager::FakeRank(RankType type) {
  Leaderboard board(userData, type);
  // An empty board is filled and not also advanced on the same call.
  if (board.IsEmpty()) {
    board.Generate(*this, GetRandom());
  } else {
    board.AdvanceDay(GetRandom());
  }
  SaveUserData();
}

void GameManager::CreateRankCampaign() { Leaderboard(userData, RankType::Global).CreateOwnRow(); }
void GameManager::CreateRankSurvival() { Leaderboard(userData, RankType::Survival).CreateOwnRow(); }

void GameManager::AddRankCampaign(bool isWin) {
  Leaderboard board(userData, RankType::Global);
  int wins = board.OwnRow().numberWin;
  // A defeat is recorded too, with the number of wins unchanged.
  if (isWin) SaturatingAdd(wins, 1);
  board.RecordBattle(wins);
  SaveUserData();
}

void GameManager::AddRankSurvival(int bestRound) {
  Leaderboard board(userData, RankType::Survival);
  // The best round never drops: with 12 on the board, a run of 9 records 12 again.
  board.RecordBattle(std::max(board.OwnRow().numberWin, bestRound));
  SaveUserData();
}

void GameManager::SetRankCampaign() { Leaderboard(userData, RankType::Global).Renumber(); }
void GameManager::SetRankSurvival() { Leaderboard(userData, RankType::Survival).Renumber(); }

std::string GameManager::GetRandomName() const { return DrawName(configName, GetRandom()); }

}  // namespace yard
