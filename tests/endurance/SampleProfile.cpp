/*
 * Builds a profile from ReturningProfile by overwriting its lists with one or two entries each and
 * its creation time with a fixed value.
 */
#include "endurance/SampleProfile.h"

#include "playtest/harness/Arrival.h"

namespace yard {

UserData SampleProfile() {
  UserData profile = ReturningProfile();
  profile.createdTimestamp = 1;
  profile.resources = {{ItemType::Money, 0, 9000}, {ItemType::Money, 1, 400}};
  profile.heroes = {{ItemType::Character, 0, 1}, {ItemType::Character, 3, 1}};
  profile.weapons = {{ItemType::Weapon, 0, 1}, {ItemType::Weapon, 5, 1}};
  profile.pets = {{ItemType::Pet, 1, 1}};
  profile.wings = {{ItemType::Wing, 2, 1}};
  profile.itemCountAds = {{ItemType::Weapon, 9, 1}};
  profile.packShopCountAds = {{1, 1}};
  profile.claimProgressStoryMode = {0};
  profile.stageDatas = {{1, 3}, {2, 1}};
  // Has to be set before the boards below, which hold a copy of this row.
  profile.rankCampaign = profile.rankSurvival = {RankData::kOwnId, 2, "You", 3, 5, 8, 7};
  profile.fakeRankCampaign = {{0, 1, "Al", 1, 2, 30, 20}, *profile.rankCampaign};
  profile.fakeRankSurvival = profile.fakeRankCampaign;
  return profile;
}

}  // namespace yard
