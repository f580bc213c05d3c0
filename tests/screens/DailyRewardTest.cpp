/*
 * Opens the daily reward window on a chosen day of the week, with chosen days already claimed, and
 * checks what a claim or an ad pays, what the window shows and which marks are kept. OpenOnDay
 * builds that state from a returning player's profile and starts the game, so the test that opens
 * twice quits the session in between. Days count from 1, while the marks and the configured
 * rewards are indexed from 0.
 */
#include "engine/ui/graphics/UiSkeleton.h"
#include "playtest/harness/AdViewer.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

class DailyRewardTest : public ScreenTest {
 protected:
  void OpenOnDay(int day, std::vector<int> claims) {
    UserData profile = ReturningProfile();
    profile.countDaysLogin = day;
    profile.claimSevenDay = std::move(claims);
    // The profile owns this one weapon; the new week's day 3 must draw another.
    profile.weapons = {{ItemType::Weapon, 5, 1}};
    StartAtHome(session, profile);
    Tap("LeftHomePanel/Daily");
  }
};

TEST_F(DailyRewardTest, AFlurryOfTapsOutsideClaimsOnceAndTheCoinsLandOnTheBalance) {
  OpenOnDay(1, {0, 0, 0, 0, 0, 0, 0});
  // If every tap claimed, the four would pay 1200 instead of 300.
  for (int i = 0; i < 4; ++i) hands.TapAt({1270, 360});
  // The counter lags behind the balance while the coins are in flight.
  EXPECT_EQ(TextOf("TopHomePanel/Gold/Number"), "0");
  session.Wait(3);
  EXPECT_FALSE(IsShown(ScreenIds::DailyRewardWindow));
  EXPECT_EQ(Manager().GetResourceGold(), 300);
  EXPECT_EQ(TextOf("TopHomePanel/Gold/Number"), "300");
}

TEST_F(DailyRewardTest, AnAdAfterTheClaimPromisesWhatItGivesMoneyTwiceOverAndAnItemOnce) {
  const struct {
    int day;
    const char* amount;
    const char* label;
    const char* hint;
  } cases[] = {{1, "600", "x2 reward", "Come back tomorrow!"},
               {3, "1", "Claim", "Pick a day you missed!"}};
  for (const auto& [day, amount, label, hint] : cases) {
    std::vector<int> claims(7, 0);
    // The day's own reward is taken already, so what the ad pays comes on top of it.
    claims.at(day - 1) = 1;
    OpenOnDay(day, claims);
    const BaseItem item = Manager().configDailyReward.rewardDailies.at(day - 1).item;
    const auto owned = [&] {
      return Manager().GetOwnerUserItem(item.itemType, item.itemId).number;
    };
    // The gain is measured against the amount on the button: day 1 must add 600, twice its 300,
    // and day 3 just 1.
    const int64_t before = owned();
    EXPECT_EQ(TextOf("DailyRewardWindow/WatchAd/Amount/Number"), amount) << day;
    EXPECT_EQ(TextOf("DailyRewardWindow/WatchAd/Label"), label) << day;
    EXPECT_EQ(TextOf("DailyRewardWindow/Hint"), hint) << day;
    EXPECT_EQ(SpriteOf("DailyRewardWindow/WatchAd/Amount/Icon"),
              SpriteOf(fmt::format("Day{}/Icon", day)))
        << day;

    Tap("DailyRewardWindow/WatchAd");
    AdViewer(session).Watch();
    Settle();
    EXPECT_EQ(owned() - before, std::stoll(amount)) << day;
    session.Quit();
  }
}

TEST_F(DailyRewardTest, ClaimingADayAlreadyClaimedOnlyClosesTheWindow) {
  OpenOnDay(4, {0, 0, 1, 0, 0, 0, 0});
  const BaseItem item = Manager().configDailyReward.rewardDailies.at(2).item;
  ASSERT_NE(item.itemType, ItemType::Money);
  const int64_t before = Manager().GetOwnerUserItem(item.itemType, item.itemId).number;
  Tap("Day3");
  Tap("DailyRewardWindow/Claim");
  Settle();
  EXPECT_FALSE(IsShown(ScreenIds::DailyRewardWindow));
  EXPECT_EQ(Manager().GetOwnerUserItem(item.itemType, item.itemId).number, before);
  // Day 4 stays unclaimed too: the claim was for the picked day 3, not for today.
  EXPECT_EQ(Profile().claimSevenDay, (std::vector{0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(DailyRewardTest, ANewWeekClearsTheMarksAndShowsItsOwnItems) {
  OpenOnDay(7, {1, 1, 1, 1, 1, 1, 0});
  EXPECT_TRUE(session.Find("Day3/Done"));
  // The week turns while the window opened on the old day 7 is still up, so the claim below must
  // pay nothing.
  Manager().NewDay();
  Tap("DailyRewardWindow/Claim");
  EXPECT_FALSE(Manager().IsOwnerItem(ItemType::Character, 8)) << "last week's day 7 has gone";
  EXPECT_EQ(Profile().claimSevenDay.back(), 0);

  Tap("LeftHomePanel/Daily");
  const int drawn = Manager().configDailyReward.rewardDailies[2].item.itemId;
  ASSERT_NE(drawn, 5);
  EXPECT_FALSE(session.Find("Day3/Done"));
  EXPECT_EQ(SpriteOf("Day3/Icon"), Manager().configWeaponPrice.Find(drawn)->avatar);
  EXPECT_EQ(TextOf("Day3/Number"), Manager().configWeaponPrice.Find(drawn)->name);
}

TEST_F(DailyRewardTest, TheLastDayShowsAPetMovingAndAWingStill) {
  OpenOnDay(1, {0, 0, 0, 0, 0, 0, 0});
  // A reference into the live configuration: the assignments below change what the window reads
  // when it is shown again.
  BaseItem& last = Manager().configDailyReward.rewardDailies.back().item;
  last = {ItemType::Pet, 2, 1};
  Router().ShowRewardDailyLogin();
  Settle();
  EXPECT_EQ(session.Get("Day7/Figure").Require<UiSkeleton>().skeleton,
            Manager().configPet.pets[2].skeletonDataAsset);

  last = {ItemType::Wing, 4, 1};
  Router().ShowRewardDailyLogin();
  // The pet's figure from before must be gone, leaving the wing's picture alone.
  EXPECT_FALSE(session.Find("Day7/Figure"));
  EXPECT_EQ(SpriteOf("Day7/Icon"), Manager().configWingPrice.Find(4)->avatar);
}

}  // namespace
}  // namespace yard
