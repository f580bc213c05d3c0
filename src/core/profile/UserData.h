#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/TimeInGame.h"
#include "data/BaseItem.h"

// The members' names and their order are those of the save; see ProfileFields.h.

namespace yard {

/// One story stage that has been won.
struct StageData {
  static constexpr int kMostStars = 3;

  int stage = 0;
  int star = 0;

  bool operator==(const StageData&) const = default;
};

/// One row of a leaderboard.
struct RankData {
  /// The id of the player's own row, and its rank until it gets onto its board.
  static constexpr int kOwnId = 9999;

  int id = 0;
  int rank = 0;
  std::string name;
  int heroId = 0;
  int weaponId = 0;
  /// Battles, or survival runs.
  int numberBattle = 0;
  /// Wins, or the best survival round.
  int numberWin = 0;

  bool IsOwn() const { return id == kOwnId; }
  auto operator<=>(const RankData&) const = default;
};

/// The ads watched toward one item.
struct ItemCountAds {
  ItemType type = ItemType::Character;
  int id = 0;
  int count = 0;

  bool operator==(const ItemCountAds&) const = default;
};

/// How often an ad pack of the shop was completed with no fresh main item left to draw.
struct PackShopCountAds {
  int id = 0;
  int count = 0;

  bool operator==(const PackShopCountAds&) const = default;
};

/// The player's profile: all that is kept from one run to the next, but for the settings.
struct UserData {
  static constexpr int kLoginDays = 7;
  static constexpr int kProgressSteps = 4;
  static constexpr int kRankRewards = 3;

  // These change only through GameManager::AddItem and SubItem.
  std::vector<BaseItem> resources;
  std::vector<BaseItem> heroes;
  std::vector<BaseItem> weapons;
  std::vector<BaseItem> pets;
  std::vector<BaseItem> wings;

  /// Today in the login calendar, from 1.
  int countDaysLogin = 1;
  bool isClaimAdsLogin = false;
  /// The reward-progress steps opened so far.
  int countClaimProgress = 1;
  int countSpin = 0;
  /// Matches started after the tutorial.
  int countPlay = 0;

  // -1 is no pet or no wing.
  int weaponSelectedId = 0;
  int heroSelectedId = 0;
  int petSelectedId = -1;
  int wingSelectedId = -1;
  int weaponSelectedIdP2 = 0;
  int heroSelectedIdP2 = 0;
  int petSelectedIdP2 = -1;
  int wingSelectedIdP2 = -1;

  std::vector<ItemCountAds> itemCountAds;
  std::vector<PackShopCountAds> packShopCountAds;

  /// In UTC.
  TimeInGame lastTimeLogin{TimeInGame::kLastYear, 0, 0, 0, 0, 0};
  // The ends of the two cool-downs, in server time.
  TimeInGame timeRewardVideoClaimGold{0, 0, 0, 0, 0, 0};
  TimeInGame timeRewardVideoSpin{0, 0, 0, 0, 0, 0};
  /// Unix seconds, of either sign, once the first start has set the profile up; 0 until then.
  int64_t createdTimestamp = 0;

  // 1 is claimed. A save may make these longer, but never shorter.
  std::vector<int> claimSevenDay = std::vector<int>(kLoginDays);
  std::vector<int> claimRewardProgress = std::vector<int>(kProgressSteps);
  std::vector<int> claimRewardRankCampaign = std::vector<int>(kRankRewards);
  std::vector<int> claimRewardRankSurvival = std::vector<int>(kRankRewards);
  /// The indexes of the story milestones claimed.
  std::vector<int> claimProgressStoryMode;

  bool isPlayTutorial = false;
  bool isRemoveAds = false;
  bool isUnlockAllCharacter = false;
  bool isUnlockAllWeapon = false;
  bool isClaimRewardCountSpin = false;

  /// In the order first won.
  std::vector<StageData> stageDatas;

  // These change only through a Leaderboard, which keeps an own row and its place on the board one.
  std::optional<RankData> rankCampaign;
  std::optional<RankData> rankSurvival;
  std::vector<RankData> fakeRankCampaign;
  std::vector<RankData> fakeRankSurvival;

  /// Whether the first start has stamped `createdTimestamp`, whatever the clock said.
  bool HasCreatedTimestamp() const;

  /// None for a type that cannot be owned.
  const std::vector<BaseItem>* GetItemsByType(ItemType type) const;
  std::vector<BaseItem>* GetItemsByType(ItemType type);

  bool operator==(const UserData&) const = default;
};

}  // namespace yard
