/*
 * Starts the game at home and checks what opens there unasked, where the buttons lead, which
 * backdrop is up and how the coin counter follows the balance. Several tests change the live
 * profile or clock and then call Revisit, which loads the scene again so that the home screen
 * reacts to the new values. A payment with flying coins is announced before it is added; the
 * counter then climbs with the coins and ends on the balance.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/time/TimeManager.h"
#include "engine/content/Resources.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "screens/reward/AnimateGold.h"
#include "screens/reward/Grants.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

class HomeTest : public ScreenTest {
 protected:
  // Windows and panels are closed first, so that what is shown afterwards was opened by the new
  // visit. The profile in memory is kept.
  void Revisit() {
    Router().CloseAllWindow();
    Router().CloseAllPanel();
    Settle();
    Manager().LoadScene(SceneName::Home);
    Settle();
  }
};

TEST_F(HomeTest, TheFirstVisitGivesTheGiftAndLaterOnesTheSaleEveryThirdMatch) {
  StartAtHome(session);
  const BaseItem gift = Manager().configRewardTutorial.item;
  Profile().isPlayTutorial = false;
  Profile().countPlay = 0;
  Revisit();
  EXPECT_TRUE(IsShown(ScreenIds::RewardTutorialWindow));
  EXPECT_FALSE(IsShown(ScreenIds::SaleOfferWindow));
  EXPECT_EQ(Router().Frame().TopWindow(), &Router().Frame().Get(ScreenIds::DailyRewardWindow));
  EXPECT_TRUE(SavedProfile(session).isPlayTutorial);

  // Shown for the same gift again, the window must leave a single entry of it in the saved
  // profile.
  Router().ShowRewardTutorialWindow({gift});
  EXPECT_THAT(*SavedProfile(session).GetItemsByType(gift.itemType), testing::ElementsAre(gift));

  // With the seven days claimed the daily reward stays shut, which leaves the sale alone to
  // decide.
  Profile().claimSevenDay.assign(UserData::kLoginDays, 1);
  // 3 and 6 are multiples of three and bring the sale; 4 is not.
  for (const int matches : {3, 4, 6}) {
    Profile().countPlay = matches;
    Revisit();
    EXPECT_EQ(IsShown(ScreenIds::SaleOfferWindow), matches != 4);
    EXPECT_FALSE(IsShown(ScreenIds::RewardTutorialWindow) || IsShown(ScreenIds::DailyRewardWindow));
  }
}

TEST_F(HomeTest, EachButtonOpensItsScreen) {
  StartAtHome(session);
  const std::pair<const char*, const char*> cases[] = {
      {"LeftHomePanel/Settings", ScreenIds::SettingsWindow},
      {"LeftHomePanel/Daily", ScreenIds::DailyRewardWindow},
      {"LeftHomePanel/Spin", ScreenIds::LuckySpinWindow},
      {"LeftHomePanel/Shop", ScreenIds::ShopWindow},
      {"LeftHomePanel/Ranking", ScreenIds::RankingWindow},
      {"LeftHomePanel/Sale", ScreenIds::SaleOfferWindow},
      {"LeftHomePanel/Champion", ScreenIds::InventoryPanel},
      {"TopHomePanel/Gold", ScreenIds::RewardProgressWindow},
      {"TopHomePanel/Gem", ScreenIds::ShopWindow},
      {"RightHomePanel/Story", ScreenIds::StoryModeWindow}};
  for (const auto& [button, screen] : cases) {
    Tap(button);
    EXPECT_TRUE(IsShown(screen)) << button;
    Press("Escape");
    EXPECT_FALSE(IsShown(screen)) << button;
    session.Wait(0.5);
  }
}

TEST_F(HomeTest, WithoutANetworkThreeButtonsOnlySaySo) {
  StartAtHome(session);
  session.platform.device.isOnline = false;
  for (const char* button :
       {"RightHomePanel/Online", "RightHomePanel/Survival", "LeftHomePanel/Ranking"}) {
    Tap(button);
    EXPECT_THAT(TextOf("RewardPopup/Message"), testing::HasSubstr("NO INTERNET"));
    Tap("RewardPopup/Ok");
    EXPECT_FALSE(Router().Frame().TopWindow());
  }
  EXPECT_EQ(session.GetWorld().SceneName(), "Home");
  EXPECT_EQ(Match().modePlay, ModePlay::StoryMode);
}

TEST_F(HomeTest, OnlineAndSurvivalStartAFreshMatchWithTheLoadout) {
  // Stands for two hands, and must win over the OneHand put into the match below.
  session.GetPreferences().SetInt(NameConstants::HandSetting, 1);
  for (const ModePlay mode : {ModePlay::OnlineMatch, ModePlay::Survival}) {
    const bool isOnline = mode == ModePlay::OnlineMatch;
    StartAtHome(session);
    Profile().weaponSelectedId = 2;
    // Plays the part of a score left from an earlier match; the start has to set it back to 0.
    Match().numberEnemyWin = 2;
    Match().settingHandPlay = SettingHandPlay::OneHand;
    Tap(isOnline ? "RightHomePanel/Online" : "RightHomePanel/Survival");

    EXPECT_EQ(session.GetWorld().SceneName(), "Gameplay");
    EXPECT_EQ(std::tuple(Match().modePlay, Match().weaponPlayerId, Match().numberEnemyWin,
                         Match().settingHandPlay),
              std::tuple(mode, 2, 0, SettingHandPlay::TwoHand));
    EXPECT_EQ(IsShown(ScreenIds::VSPanel), isOnline);
    for (const char* panel :
         {ScreenIds::HomePanel, ScreenIds::LeftHomePanel, ScreenIds::RightHomePanel,
          ScreenIds::TopHomePanel, ScreenIds::CharacterPanel}) {
      EXPECT_FALSE(IsShown(panel)) << panel;
    }
    session.Wait(1.6);
    EXPECT_FALSE(IsShown(ScreenIds::VSPanel));
    EXPECT_EQ(Profile().countPlay, isOnline ? 2 : 1);
    session.Quit();
  }
}

TEST_F(HomeTest, TheBackdropFollowsTheServersHour) {
  StartAtHome(session);
  // Morning runs from 7 to 11 and afternoon from 13 to 17. The hour of noon counts as night, like
  // the other hours tried.
  const std::pair<int, const char*> cases[] = {{0, "Night"},      {6, "Night"},  {7, "Morning"},
                                               {11, "Morning"},   {12, "Night"}, {13, "Afternoon"},
                                               {17, "Afternoon"}, {18, "Night"}};
  for (const auto& [hour, picture] : cases) {
    // The 59 minutes show that the hour is rounded down: 11:59 is still morning, 12:59 is night.
    Manager().timeManager->currentTime = kEarliestTime + std::chrono::minutes(hour * 60 + 59);
    Revisit();
    // Compares addresses, so loading a path again has to give the same sprite.
    EXPECT_EQ(SpriteOf("HomePanel/Backdrop"),
              &session.GetWorld().GetResources().Load<Sprite>(
                  fmt::format("Interface/Home{}/backdrop", picture)))
        << hour;
  }
}

TEST_F(HomeTest, CoinsCountThePaymentUpAndTheCounterEndsOnTheBalance) {
  StartAtHome(session);
  const auto shown = [&] { return std::stoi(TextOf("TopHomePanel/Gold/Number")); };
  Manager().AddItem(ItemType::Money, 0, 100);
  Manager().AddItem(ItemType::Money, 1, 12345);
  // Money added without an announcement shows at once.
  EXPECT_EQ(shown(), 100);
  EXPECT_EQ(TextOf("TopHomePanel/Gem/Number"), "12.3K");

  session.GetWorld().Time().scale = 0;
  // Sent before the money is added, so the counter holds at 100 and climbs to 157 with the coins;
  // otherwise it would jump there at once.
  PostEvent(Manager(), EventID::AnimateCoin, int64_t{57});
  Manager().AddItem(ItemType::Money, 0, 57);
  const auto& flight = session.Get("Flights/Coins").Require<AnimateGold>();
  EXPECT_EQ(flight.GetObject().Children().size(), 10);
  std::vector<int> counts;
  ASSERT_TRUE(session.WaitUntil(
      [&] {
        // The condition also takes a sample whenever it is checked, so `counts` traces the counter
        // through the flight.
        counts.push_back(shown());
        return !flight.IsFlying();
      },
      3));
  counts.erase(counts.begin());  // From before the first frame.
  EXPECT_EQ(counts.front(), 100);
  EXPECT_TRUE(std::ranges::is_sorted(counts));
  EXPECT_EQ(counts.back(), 157);
  EXPECT_TRUE(flight.GetObject().Children().empty());

  PostEvent(Manager(), EventID::AnimateCoin, int64_t{3});
  Manager().AddItem(ItemType::Money, 0, 3);
  // Spent during the flight: 157 + 3 - 150 leaves 10, where the counter must end though the
  // payment was counting it up.
  Manager().SubItem(ItemType::Money, 0, 150);
  session.Wait(2);
  EXPECT_EQ(shown(), 10);
}

TEST_F(HomeTest, CoinsInFlightOutliveAChangeOfScene) {
  StartAtHome(session);
  AnnounceMoney(Manager(), MoneyItem(MoneyType::Gold, 300));
  Manager().AddItem(MoneyItem(MoneyType::Gold, 300));
  // Leaves home while the coins are still flying; back there, the counter must not be short of the
  // balance.
  hands.Tap("RightHomePanel/Survival");
  session.Wait(2);
  Revisit();
  EXPECT_EQ(TextOf("TopHomePanel/Gold/Number"), "300");
}

}  // namespace
}  // namespace yard
