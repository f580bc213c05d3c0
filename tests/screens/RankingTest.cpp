/*
 * Tests the ranking window: what its rows show, also after scrolling, and how a prize is paid. The
 * boards are written straight into the profile before the window is opened, and copying the
 * player's own entry to a position is what gives the player that rank. Positions count from 0, so
 * index 2 is third place and goes with Prize3. Row finds the cell that shows a given position at
 * the moment.
 */
#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/platform/Preferences.h"
#include "screens/ranking/RankingCellView.h"
#include "screens/ranking/RewardRankingCellView.h"
#include "screens/reward/BaseItemView.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

class RankingTest : public ScreenTest {
 protected:
  // Cells are reused while the list scrolls, so a row is sought by the position it shows now and a
  // position out of sight throws. Ask again after scrolling, because a kept reference may by then
  // show another row.
  const RankingCellView& Row(int position) const {
    const RankingCellView* found = nullptr;
    session.GetWorld().ForEachActive<RankingCellView>([&](const RankingCellView& row) {
      if (row.DataIndex() == position) found = &row;
    });
    if (!found) throw PlaytestFailure("row {} is not in sight", position);
    return *found;
  }
};

TEST_F(RankingTest, RowsShowMedalsRatesAndThePlayerAlsoWhenRecycled) {
  StartAtHome(session);
  std::vector<RankData>& board = Profile().fakeRankCampaign;
  // 7 wins in 12 battles are 58.3 percent, shown as "58%".
  board[2].numberWin = 7;
  board[2].numberBattle = 12;
  board[2].heroId = 3;
  board[2].weaponId = 12;
  board[3] = *Profile().rankCampaign;
  Profile().fakeRankSurvival[0].numberBattle = 41;
  Profile().fakeRankSurvival[0].numberWin = 9;
  Tap("LeftHomePanel/Ranking");

  EXPECT_EQ(Row(2).textBattle->text, "58%");
  EXPECT_EQ(Row(2).iconHero->sprite, Manager().configCharacterPrice.Find(3)->avatar);
  EXPECT_EQ(Row(2).iconWeapon->sprite, Manager().configWeaponPrice.Find(12)->avatar);
  // The first three positions show a medal taken from rankTop3 by index, and their rank number is
  // switched off.
  EXPECT_EQ(Row(2).iconRank->sprite, Row(2).rankTop3[2]);
  EXPECT_FALSE(Row(2).textRank->IsRunning());
  EXPECT_EQ(Row(3).textBattle->text, "0%");
  EXPECT_EQ(Row(3).textName->text, "<color=yellow>You</color>");
  EXPECT_FALSE(Row(3).iconRank->IsRunning());

  hands.Scroll("RankingWindow/List", 30);
  session.Wait(2);
  // The number shown is the position plus one. It must be switched on here even if the cell showed
  // a medal before.
  EXPECT_EQ(Row(29).textRank->text, "30");
  EXPECT_TRUE(Row(29).textRank->IsRunning());
  EXPECT_FALSE(session.Find("RankingWindow/Own"));

  Tap("RankingWindow/Survival");
  // The survival board shows the plain count of 41 where the campaign board would show a rate,
  // which for 9 of 41 would be 21 percent.
  EXPECT_EQ(Row(0).textBattle->text, "41");
  EXPECT_EQ(Row(0).textNumberWin->text, "9");
}

TEST_F(RankingTest, ThePlayersNameAndThePrizeKindsAreTheSameInEveryLanguage) {
  for (const char* language : {"English", "German", "Japanese"}) {
    // Written before the start, so that the window is built in this language.
    session.GetPreferences().SetString(NameConstants::LanguageSetting, language);
    StartAtHome(session);
    Profile().fakeRankCampaign[0] = *Profile().rankCampaign;
    Tap("LeftHomePanel/Ranking");

    EXPECT_EQ(Row(0).textName->text, "<color=yellow>You</color>") << language;
    EXPECT_EQ(Row(1).textName->text, Profile().fakeRankCampaign[1].name) << language;
    const std::vector<std::string> kinds{TextOf("Prize1/Item"), TextOf("Prize2/Item"),
                                         TextOf("Prize3/Item")};
    EXPECT_EQ(kinds, (std::vector<std::string>{"Character", "Weapon", "Wing"})) << language;
    // The icon list is indexed by the number of the ItemType, so its order must follow that enum.
    const std::vector<const Sprite*>& icons =
        session.Get("Prize1").Require<RewardRankingCellView>().itemIcons;
    const std::vector<const Sprite*> shown{
        SpriteOf("Prize1/Tile/Icon"), SpriteOf("Prize2/Tile/Icon"), SpriteOf("Prize3/Tile/Icon")};
    EXPECT_EQ(shown, (std::vector{icons.at(static_cast<size_t>(ItemType::Character)),
                                  icons.at(static_cast<size_t>(ItemType::Weapon)),
                                  icons.at(static_cast<size_t>(ItemType::Wing))}))
        << language;
    // Ends the game, so the next language begins with a fresh start.
    session.Quit();
  }
}

TEST_F(RankingTest, APrizePaysGoldThenGemsThenItsItemAndShowsTheItemFirst) {
  StartAtHome(session);
  Profile().fakeRankCampaign[2] = *Profile().rankCampaign;
  Tap("LeftHomePanel/Ranking");
  std::string order;
  // Notes how many wings are owned at the moment of each event, which reveals whether the item was
  // handed over before or after the money.
  const auto note = [&](std::string_view what) {
    order += fmt::format("{} with {} wings; ", what, Profile().wings.size());
  };
  RegisterListener(Manager(), EventID::ChangeGold, [&] { note("gold"); });
  RegisterListener(Manager(), EventID::ChangeGem, [&] { note("gem"); });
  Tap("Prize3/Claim");

  EXPECT_EQ(order, "gold with 0 wings; gem with 0 wings; ");
  // Both events saw 0 wings and now there is 1, so the item came last, although the popup puts it
  // on the first tile.
  ASSERT_EQ(Profile().wings.size(), 1);
  const ItemConfig& wing = *Manager().configWingPrice.Find(Profile().wings[0].itemId);
  EXPECT_EQ(session.Get("RewardPopup/Tile1").Require<BaseItemView>().iconItem->sprite, wing.avatar);
  EXPECT_EQ(TextOf("RewardPopup/Tile2/Number"), "10K");
  EXPECT_EQ(TextOf("RewardPopup/Tile3/Number"), "150");
}

TEST_F(RankingTest, WithNoItemLeftAPrizePaysItsMoneyOnce) {
  StartAtHome(session);
  // Owning every wing leaves the prize no item to draw, so the popup has two tiles and no third.
  for (const ItemConfig& wing : Manager().configWingPrice.itemConfigs) {
    Profile().wings.push_back({ItemType::Wing, wing.id, 1});
  }
  Profile().fakeRankCampaign[2] = *Profile().rankCampaign;
  Tap("LeftHomePanel/Ranking");
  Tap("Prize3/Claim");
  EXPECT_FALSE(session.Find("RewardPopup/Tile3"));
  Tap("RewardPopup/Ok");

  // The button can no longer be tapped, and the amounts below show that 10000 gold and 150 gems
  // were paid once.
  EXPECT_THROW(hands.Tap("Prize3/Claim"), PlaytestFailure);
  EXPECT_EQ(Manager().GetResourceGold(), 10000);
  EXPECT_EQ(Manager().GetResourceGem(), 150);
  // One flag for each place, of which only the third is set.
  EXPECT_EQ(SavedProfile(session).claimRewardRankCampaign, (std::vector{0, 0, 1}));
}

}  // namespace
}  // namespace yard
