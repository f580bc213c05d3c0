#include "core/profile/RepairProfile.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "core/profile/FirstItems.h"
#include "core/profile/Leaderboard.h"
#include "data/ConfigTables.h"

namespace yard {
namespace {

constexpr int kFirstItem = 0;
constexpr int kNoItem = -1;

void RepairId(int& id, const ConfigItemPrice& table, int fallback) {
  if (!table.Find(id)) id = fallback;
}

/// Keeps the first entry of each key: a repeat is never read, and would only lengthen every save.
template <class T, class Key>
void DropRepeated(std::vector<T>& list, const Key& key) {
  std::set<std::remove_cvref_t<std::invoke_result_t<const Key&, const T&>>> keys;
  std::erase_if(list, [&](const T& entry) { return !keys.insert(std::invoke(key, entry)).second; });
}

/// An empty record, all defaults, stands for nothing that the player has.
template <class T, class Key>
void DropEmptyAndRepeated(std::vector<T>& list, const Key& key) {
  std::erase(list, T{});
  DropRepeated(list, key);
}

/// Items that these tables do not list stay, for a table of another version may list them; the
/// screens show only what their tables list.
void RepairOwned(UserData& profile, ItemType type) {
  std::vector<BaseItem>& owned = *profile.GetItemsByType(type);
  DropRepeated(owned, &BaseItem::itemId);
  // An entry of another type would take every purchase of its id, and never count as owned.
  for (BaseItem& item : owned) item.itemType = type;
  if (!owned.empty() || !profile.HasCreatedTimestamp()) return;
  for (const BaseItem& item : kFirstItems) {
    if (item.itemType == type) owned.push_back(item);
  }
}

void RepairLists(UserData& profile) {
  DropEmptyAndRepeated(profile.itemCountAds,
                       [](const ItemCountAds& row) { return std::pair(row.type, row.id); });
  DropEmptyAndRepeated(profile.packShopCountAds, &PackShopCountAds::id);
  DropEmptyAndRepeated(profile.stageDatas, &StageData::stage);
  DropRepeated(profile.claimProgressStoryMode, std::identity());
  // Generated rows have no id of their own.
  DropEmptyAndRepeated(profile.fakeRankCampaign, std::identity());
  DropEmptyAndRepeated(profile.fakeRankSurvival, std::identity());
}

void RepairLoadouts(UserData& profile, const ConfigTables& tables) {
  RepairId(profile.heroSelectedId, tables.configCharacterPrice, kFirstItem);
  RepairId(profile.heroSelectedIdP2, tables.configCharacterPrice, kFirstItem);
  RepairId(profile.weaponSelectedId, tables.configWeaponPrice, kFirstItem);
  RepairId(profile.weaponSelectedIdP2, tables.configWeaponPrice, kFirstItem);
  RepairId(profile.petSelectedId, tables.configPetPrice, kNoItem);
  RepairId(profile.petSelectedIdP2, tables.configPetPrice, kNoItem);
  RepairId(profile.wingSelectedId, tables.configWingPrice, kNoItem);
  RepairId(profile.wingSelectedIdP2, tables.configWingPrice, kNoItem);
}

// A debt would swallow whatever the player earns.
void RepairBalances(UserData& profile) {
  for (BaseItem& money : profile.resources) money.number = std::max<int64_t>(money.number, 0);
}

void RepairProgress(UserData& profile) {
  const auto pad = [](std::vector<int>& claims, size_t length) {
    claims.resize(std::max(claims.size(), length));
  };
  pad(profile.claimSevenDay, UserData::kLoginDays);
  pad(profile.claimRewardProgress, UserData::kProgressSteps);
  pad(profile.claimRewardRankCampaign, UserData::kRankRewards);
  pad(profile.claimRewardRankSurvival, UserData::kRankRewards);
  profile.countDaysLogin = std::clamp(profile.countDaysLogin, 1, UserData::kLoginDays);
  // With no step open, none could be claimed to open the next.
  profile.countClaimProgress = std::max(profile.countClaimProgress, 1);
  for (StageData& stage : profile.stageDatas) {
    stage.star = std::clamp(stage.star, 1, StageData::kMostStars);
  }
}

void RepairTimes(UserData& profile) {
  const UserData fresh;
  for (const auto member : {&UserData::lastTimeLogin, &UserData::timeRewardVideoClaimGold,
                            &UserData::timeRewardVideoSpin}) {
    if (!(profile.*member).IsValid()) profile.*member = fresh.*member;
  }
}

void RepairBoards(UserData& profile, const ConfigTables& tables, Random& random) {
  const auto repairRow = [&](RankData& row) {
    RepairId(row.heroId, tables.configCharacterPrice, kFirstItem);
    RepairId(row.weaponId, tables.configWeaponPrice, kFirstItem);
  };
  std::ranges::for_each(profile.fakeRankCampaign, repairRow);
  std::ranges::for_each(profile.fakeRankSurvival, repairRow);
  if (profile.rankCampaign) repairRow(*profile.rankCampaign);
  if (profile.rankSurvival) repairRow(*profile.rankSurvival);

  // Before a row found on its board is taken for the player's own.
  const bool isCreated = profile.HasCreatedTimestamp();
  for (const RankType type : {RankType::Global, RankType::Survival}) {
    Leaderboard board(profile, type);
    board.RejoinOwnRow();
    if (!isCreated) continue;  // The first start will make the rest.
    if (board.IsEmpty()) board.Generate(tables, random);
    board.CreateOwnRow();
  }
}

}  // namespace

void RepairProfile(UserData& profile, const ConfigTables& tables, Random& random) {
  using enum ItemType;
  for (const ItemType type : {Character, Weapon, Pet, Wing, Money}) RepairOwned(profile, type);
  RepairLists(profile);
  RepairLoadouts(profile, tables);
  RepairBalances(profile);
  RepairProgress(profile);
  RepairTimes(profile);
  RepairBoards(profile, tables, random);
}

}  // namespace yard
