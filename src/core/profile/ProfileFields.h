/*
 * Lists the members of the save's record types for Boost.Describe, so that generic code can walk a
 * record field by field with each name at hand. The profile reader looks each name up as a JSON
 * key: a member not listed is not filled from a save, and a renamed one keeps its default, since
 * its old key counts as unknown.
 */
#pragma once

#include "core/profile/UserData.h"

// The members of the save, in its order. Players' saves depend on every name here.

namespace yard {

// The empty parentheses are the list of base classes.
BOOST_DESCRIBE_STRUCT(StageData, (), (stage, star))
BOOST_DESCRIBE_STRUCT(RankData, (), (id, rank, name, heroId, weaponId, numberBattle, numberWin))
BOOST_DESCRIBE_STRUCT(ItemCountAds, (), (type, id, count))
BOOST_DESCRIBE_STRUCT(PackShopCountAds, (), (id, count))
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (resources, heroes, weapons, pets, wings, countDaysLogin, isClaimAdsLogin,
                       countClaimProgress, countSpin, countPlay, weaponSelectedId, heroSelectedId,
                       petSelectedId, wingSelectedId, weaponSelectedIdP2, heroSelectedIdP2,
                       petSelectedIdP2, wingSelectedIdP2, itemCountAds, packShopCountAds,
                       lastTimeLogin, timeRewardVideoClaimGold, timeRewardVideoSpin,
                       createdTimestamp, claimSevenDay, claimRewardProgress,
                       claimRewardRankCampaign, claimRewardRankSurvival, claimProgressStoryMode,
                       isPlayTutorial, isRemoveAds, isUnlockAllCharacter, isUnlockAllWeapon,
                       isClaimRewardCountSpin, stageDatas, rankCampaign, rankSurvival,
                       fakeRankCampaign, fakeRankSurvival))

}  // namespace yard
