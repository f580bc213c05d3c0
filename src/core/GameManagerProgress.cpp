/*
 * Keeps the counters of watched ads and the stars of each stage, and tells the gold that a
 * finished game pays. The counters are rows in plain lists, found by key through two shared
 * helpers: reads use FindRow and leave the profile alone, while writes use FindOrAddRow and then
 * save. Callers pass a blank row with only its key set, so a missing row reads as the default
 * count.
 */
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/SaturatingAdd.h"

namespace yard {
namespace {

constexpr int kSurvivalGold = 200;
constexpr int kTwoPlayerGold = 200;
constexpr int kOnlineGold = 500;

// Rows that count the same thing, whatever their counts.
bool IsSameKey(const ItemCountAds& a, const ItemCountAds& b) {
  // The count is left out on purpose of the key, as the blank row that is searched for carries
  // only the default one.
  return a.type == b.type && a.id == b.id;
}
bool IsSameKey(const PackShopCountAds& a, const PackShopCountAds& b) { return a.id == b.id; }
bool IsSameKey(const StageData& a, const StageData& b) { return a.stage == b.stage; }

/// The row that counts what `blank` does, or else `blank` itself.
template <class Row>
Row FindRow(const std::vector<Row>& rows, const Row& blank) {
  const auto found =
      std::ranges::find_if(rows, [&](const Row& row) { return IsSameKey(row, blank); });
  return found == rows.end() ? blank : *found;
}

/// As FindRow, but `blank` becomes a row.
template <class Row>
Row& FindOrAddRow(std::vector<Row>& rows, const Row& blank) {
  const auto found =
      std::ranges::find_if(rows, [&](const Row& row) { return IsSameKey(row, blank); });
  // The reference is good only until another row is added to the same list, so callers change the
  // row at once.
  return found == rows.end() ? rows.emplace_back(blank) : *found;
}

}  // namespace

int GameManager::GetNumberCountAdsItem(ItemType type, int id) const {
  return FindRow(userData.itemCountAds, {.type = type, .id = id}).count;
}

void GameManager::AddCountAdsItem(ItemType type, int id) {
  SaturatingAdd(FindOrAddRow(userData.itemCountAds, {.type = type, .id = id}).count, 1);
  SaveUserData();
}

int GameManager::GetNumberCountAdsPackShop(int id) const {
  return FindRow(userData.packShopCountAds, {.id = id}).count;
}

void GameManager::AddCountAdsPackShop(int id) {
  SaturatingAdd(FindOrAddRow(userData.packShopCountAds, {.id = id}).count, 1);
  SaveUserData();
}

void GameManager::ResetCountAdsPackShop(int id) {
  // Adds a row with 0 when the pack has none, which reads the same as no row.
  FindOrAddRow(userData.packShopCountAds, {.id = id}).count = 0;
  SaveUserData();
}

void GameManager::AddPassStage(int stage) {
  StageData& row = FindOrAddRow(userData.stageDatas, {.stage = stage});
  // Each pass earns one star until kMostStars; further passes change nothing.
  if (row.star < StageData::kMostStars) ++row.star;
  SaveUserData();
}

int GameManager::GetStarStage(int stage) const {
  return FindRow(userData.stageDatas, {.stage = stage}).star;
}

int GameManager::GetAllStar() const {
  int stars = 0;
  for (const StageData& row : userData.stageDatas) stars += row.star;
  return stars;
}

int GameManager::GetGoldFinishGame(ModePlay mode, int stage) const {
  // The stage matters in story mode only; the other modes pay a fixed amount.
  switch (mode) {
    case ModePlay::StoryMode:
      for (const StageReward& row : configStageReward.stageRewards) {
        if (row.stage == stage) return row.numberGold;
      }
      // A story stage without a row is an error rather than a reward of 0.
      throw std::out_of_range(fmt::format("stage: {} has no reward", stage));
    case ModePlay::Survival:
      return kSurvivalGold;
    case ModePlay::TwoPlayer:
      return kTwoPlayerGold;
    case ModePlay::OnlineMatch:
      return kOnlineGold;
  }
  // Reached only by a number that is none of the modes above, such as one made by a cast.
  throw std::out_of_range("mode");
}

}  // namespace yard
