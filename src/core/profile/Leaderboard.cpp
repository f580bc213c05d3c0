/*
 * Runs one of a profile's boards in place: the constructor binds references to the campaign or the
 * survival members, so changes land directly in the UserData, which must outlive this object. The
 * player's row lives in own and, once it has caught up, also among the rows, and the operations
 * copy one over the other to keep them equal. RecordBattle needs both a filled board and an own
 * row, and throws without them.
 */
#include "core/profile/Leaderboard.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/SaturatingAdd.h"
#include "core/TableDraws.h"
#include "engine/base/Random.h"

namespace yard {
namespace {

constexpr int kRows = 30;
constexpr int kChampions = 3;

/// From `min` up to, but not including, `max`.
struct Span {
  int min;
  int max;

  int Draw(Random& random) const { return random.Range(min, max); }
};

// In each constant below, wins end at the number where battles begin, so no draw gives more wins
// than battles: a day adds 5 to 9 battles and 1 to 4 wins.
struct Results {
  Span battles;
  Span wins;
};

constexpr Results kStoryChampion{{4000, 5000}, {1000, 4000}};
constexpr Results kStoryPlayer{{400, 500}, {50, 400}};
constexpr Results kSurvivalChampion{{50, 80}, {20, 50}};
constexpr Results kSurvivalPlayer{{20, 50}, {10, 20}};
constexpr Results kOneDay{{5, 10}, {1, 5}};

void AddResults(RankData& row, const Results& results, Random& random) {
  SaturatingAdd(row.numberBattle, results.battles.Draw(random));
  SaturatingAdd(row.numberWin, results.wins.Draw(random));
}

}  // namespace

Leaderboard::Leaderboard(UserData& profile, RankType type)
    : profile(profile),
      type(type),
      own(type == RankType::Global ? profile.rankCampaign : profile.rankSurvival),
      rows(type == RankType::Global ? profile.fakeRankCampaign : profile.fakeRankSurvival) {}

void Leaderboard::Generate(const ConfigTables& tables, Random& random) {
  const std::vector<ItemConfig> heroes = ShownItems(tables.configCharacterPrice);
  const std::vector<ItemConfig> weapons = ShownItems(tables.configWeaponPrice);
  const Results& champion = type == RankType::Global ? kStoryChampion : kSurvivalChampion;
  const Results& player = type == RankType::Global ? kStoryPlayer : kSurvivalPlayer;
  for (int i = 0; i < kRows; ++i) {
    RankData row;
    row.name = DrawName(tables.configName, random);
    row.heroId = random.Pick(heroes).id;
    row.weaponId = random.Pick(weapons).id;
    // The first three rows stay on top after the sort: a champion draws at least 1000 story or 20
    // survival wins, and another row at most 399 or 19.
    AddResults(row, i < kChampions ? champion : player, random);
    rows.push_back(std::move(row));
  }
  Sort();
}

void Leaderboard::AdvanceDay(Random& random) {
  for (RankData& row : rows) {
    if (!row.IsOwn()) AddResults(row, kOneDay, random);
  }
  Sort();
}

void Leaderboard::Sort() {
  std::ranges::stable_sort(rows, std::greater(), &RankData::numberWin);
  Renumber();
}

void Leaderboard::Renumber() {
  int rank = 0;
  for (RankData& row : rows) {
    row.rank = ++rank;
    // Carries the new rank over to the player's own copy.
    if (row.IsOwn()) own = row;
  }
}

void Leaderboard::CreateOwnRow() {
  if (own) return;
  own = RankData{.id = RankData::kOwnId,
                 .rank = RankData::kOwnId,
                 .name = "You",
                 .heroId = profile.heroSelectedId,
                 .weaponId = profile.weaponSelectedId};
}

void Leaderboard::RecordBattle(int numberWin) {
  if (rows.empty()) throw std::logic_error("the leaderboard has not been made yet");
  RankData& row = own.value();
  SaturatingAdd(row.numberBattle, 1);
  row.numberWin = numberWin;
  // Neither branch sorts or renumbers, so the row waits for AdvanceDay to move to its place. A tie
  // is enough to get on: with 12 wins in the last row, a player with 12 replaces it.
  if (RankData* onBoard = OwnRowOnBoard()) {
    *onBoard = row;
  } else if (row.numberWin >= rows.back().numberWin) {
    rows.back() = row;
  }
}

void Leaderboard::RejoinOwnRow() {
  if (own) own->id = RankData::kOwnId;
  RankData* onBoard = OwnRowOnBoard();
  if (!onBoard) return;
  // If the save has both copies, own wins and overwrites the one on the board.
  if (!own) own = *onBoard;
  *onBoard = *own;
  // The row found is the first of the player's, so repeats can only stand after it.
  const auto below = rows.begin() + (onBoard - rows.data()) + 1;
  rows.erase(std::remove_if(below, rows.end(), std::mem_fn(&RankData::IsOwn)), rows.end());
}

RankData* Leaderboard::OwnRowOnBoard() {
  const auto found = std::ranges::find_if(rows, &RankData::IsOwn);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace yard
