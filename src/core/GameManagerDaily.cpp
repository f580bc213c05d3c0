/*
 * Counts login days and tells whether a login or progress reward is still waiting. NewDay moves
 * the day counter, restarts the cycle once it has run past its length, then updates both
 * leaderboards and saves. The two queries only compare a counter with its claim list.
 */
#include <algorithm>

#include "core/GameManager.h"

namespace yard {
namespace {

bool HasUnclaimed(const std::vector<int>& claims, int count) {
  // Position i is day or step i + 1: a count of 3 looks at positions 0 to 2.
  for (int i = 0; i < count; ++i) {
    if (claims.at(i) == 0) return true;
  }
  return false;
}

}  // namespace

void GameManager::NewDay() {
  ++userData.countDaysLogin;
  userData.isClaimAdsLogin = false;
  if (userData.countDaysLogin > UserData::kLoginDays) ResetDailyReward();
  FakeRankCampaign();
  FakeRankSurvival();
  SaveUserData();
}

void GameManager::ResetDailyReward() {
  userData.countDaysLogin = 1;
  std::ranges::fill(userData.claimSevenDay, 0);
  for (RewardDaily& day : configDailyReward.rewardDailies) {
    const ItemType type = day.item.itemType;
    if (type == ItemType::None || type == ItemType::Money) continue;
    // With nothing unowned left to draw, the day keeps the item it had.
    day.item = GetRandomItem(type).value_or(day.item);
  }
  SaveUserData();
}

bool GameManager::CanClaimRewardLogin() const {
  return HasUnclaimed(userData.claimSevenDay,
                      std::min(userData.countDaysLogin, UserData::kLoginDays));
}

bool GameManager::CanClaimRewardProgress() const {
  return HasUnclaimed(userData.claimRewardProgress,
                      std::min(userData.countClaimProgress, UserData::kProgressSteps));
}

}  // namespace yard
