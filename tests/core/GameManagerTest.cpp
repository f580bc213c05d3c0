/*
 * Drives the game manager through money, items, shop draws, weapon offers, daily rewards, pausing
 * and scene loading. Calls on the manager change the player's profile, and the tests check three
 * results: the profile itself, the text saved in the store, and the notes gathered by the
 * recorder. Take returns the notes since the last call, so each expectation covers the steps just
 * before it, and the order of notes within it matters.
 */
#include <set>

#include "Recorder.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/profile/ProfileText.h"
#include "support/GameTest.h"

namespace yard {
namespace {

class GameManagerTest : public GameTest {
 protected:
  // The listeners write into the same recorder as the manager's reports, so a single string can
  // prove that the report comes before the change event.
  GameManagerTest() {
    RegisterListener(game, EventID::ChangeGold, [this] { above.Note("gold changed"); });
    RegisterListener(game, EventID::ChangeGem, [this] { above.Note("gems changed"); });
  }

  // Reads the stored text back and compares it with the live profile, so a change that was made
  // but not written shows up as a difference.
  bool IsSaved() { return ReadProfile(Store().GetString("UserData")) == Profile(); }

  /// Gives the player all items of a type but these.
  void OwnAllBut(ItemType type, const std::set<int>& ids) {
    // The pointer leads into the profile itself, so filling the list changes what the player owns.
    // Entries with a count of zero are enough, because ownership depends on having an entry.
    std::vector<BaseItem>& owned = *Profile().GetItemsByType(type);
    owned.clear();
    for (const ItemConfig& row : game.PriceTable(type)->itemConfigs) {
      if (!ids.contains(row.id)) owned.push_back({type, row.id, 0});
    }
  }

  GameManager& game = Manager();
  Recorder above{GetWorld()};
};

TEST_F(GameManagerTest, MoneyIsReportedAnnouncedAndSaved) {
  game.AddItem(ItemType::Money, 0, 90);
  game.AddItem(ItemType::Money, 0, 9);
  // For money the id selects the currency: 0 is gold and 1 is gems.
  game.AddItem({ItemType::Money, 1, 5});
  EXPECT_EQ(above.Take(),
            "earn 90 Gold;gold changed;earn 9 Gold;gold changed;earn 5 Gem;gems changed;");
  EXPECT_TRUE(IsSaved());

  // The balance is 90 + 9 = 99, so a price of 100 is refused whole: nothing is taken and nothing
  // is announced.
  game.SubItem(ItemType::Money, 0, 100);
  // An id of -1 is ignored without an error, unlike the ids 2 and -2, which throw in the next
  // test.
  game.AddItem(ItemType::Money, -1, 3);
  EXPECT_EQ(above.Take(), "");
  EXPECT_EQ(game.GetResourceGold(), 99);

  // Spending the exact balance is allowed and leaves zero.
  game.SubItem(ItemType::Money, 0, 99);
  EXPECT_EQ(above.Take(), "spend 99 Gold;gold changed;");
  EXPECT_EQ(game.GetResourceGold(), 0);
  EXPECT_EQ(game.GetResourceGem(), 5);
  EXPECT_TRUE(IsSaved());
}

TEST_F(GameManagerTest, BadArgumentsChangeNothing) {
  const UserData before = Profile();
  EXPECT_THROW(game.AddItem(ItemType::Money, 2, 10), std::out_of_range);
  EXPECT_THROW(game.SubItem(ItemType::Money, -2, 0), std::out_of_range);
  EXPECT_THROW(game.AddItem(ItemType::None, 0, 1), std::out_of_range);
  EXPECT_THROW(game.GetRandomItem(ItemType::Money), std::out_of_range);
  EXPECT_THROW(game.GetGoldFinishGame(ModePlay::StoryMode, 51), std::out_of_range);
  // Comparing the whole profile proves that the checks come before any change, so a call that
  // throws leaves nothing half done.
  EXPECT_EQ(Profile(), before);
}

TEST_F(GameManagerTest, EachModePaysItsOwnGold) {
  const StageReward& tenth = game.configStageReward.stageRewards.at(9);
  EXPECT_EQ(game.GetGoldFinishGame(ModePlay::StoryMode, tenth.stage), tenth.numberGold);
  EXPECT_EQ(game.GetGoldFinishGame(ModePlay::Survival, 0), 200);
  EXPECT_EQ(game.GetGoldFinishGame(ModePlay::TwoPlayer, 0), 200);
  EXPECT_EQ(game.GetGoldFinishGame(ModePlay::OnlineMatch, 0), 500);
  EXPECT_THROW(game.GetGoldFinishGame(static_cast<ModePlay>(7), 0), std::out_of_range);
}

TEST_F(GameManagerTest, MoneyDoesNotOverflow) {
  game.AddItem(ItemType::Money, 0, INT64_MAX - 1);
  // The sum would pass the largest 64-bit value by nine or more, so the balance stops at INT64_MAX
  // instead of wrapping to a negative number.
  game.AddItem(ItemType::Money, 0, 10);
  EXPECT_EQ(game.GetResourceGold(), INT64_MAX);
  // Taking away -10 adds ten, so subtraction needs the same upper limit.
  game.SubItem(ItemType::Money, 0, -10);
  EXPECT_EQ(game.GetResourceGold(), INT64_MAX);
}

TEST_F(GameManagerTest, AnItemIsOwnedWhileItHasAnEntry) {
  EXPECT_FALSE(game.IsOwnerItem(ItemType::Pet, 2));
  game.AddItem(ItemType::Pet, 2, 1);
  // The second add raises the count of the existing entry to 2 instead of making another. Taking 2
  // away then leaves a count of zero, and the entry still counts as owned.
  game.AddItem(ItemType::Pet, 2, 1);
  game.SubItem(ItemType::Pet, 2, 2);
  EXPECT_THAT(Profile().pets, testing::ElementsAre(BaseItem{ItemType::Pet, 2, 0}));
  EXPECT_TRUE(game.IsOwnerItem(ItemType::Pet, 2));
  game.AddItem(ItemType::Money, 0, 1);
  // Money is kept as a balance and not as an entry, so it is never owned in this sense.
  EXPECT_FALSE(game.IsOwnerItem(ItemType::Money, 0));
}

TEST_F(GameManagerTest, CountsAdsAndStars) {
  // Four rounds give wing 3 four ads and each pack two. Stage 7 is passed four times but stops at
  // three stars, so one star from stage 8 makes a total of 4.
  for (int i = 0; i < 4; ++i) {
    game.AddCountAdsItem(ItemType::Wing, 3);
    game.AddCountAdsPackShop(i % 2);
    game.AddPassStage(7);
  }
  game.AddPassStage(8);
  game.ResetCountAdsPackShop(1);
  EXPECT_EQ(game.GetNumberCountAdsItem(ItemType::Wing, 3), 4);
  EXPECT_EQ(game.GetNumberCountAdsItem(ItemType::Pet, 3), 0);
  EXPECT_EQ(game.GetNumberCountAdsPackShop(0), 2);
  EXPECT_EQ(game.GetNumberCountAdsPackShop(1), 0);
  EXPECT_EQ(game.GetStarStage(7), 3);
  EXPECT_EQ(game.GetStarStage(9), 0);
  EXPECT_EQ(game.GetAllStar(), 4);
  EXPECT_TRUE(IsSaved());
}

TEST_F(GameManagerTest, DrawsOnlyWhatIsShownAndNotOwned) {
  OwnAllBut(ItemType::Weapon, {4, 9});
  // Weapon 9 is not owned but hidden, which leaves weapon 4 as the one possible draw.
  game.configWeaponPrice.itemConfigs[9].isDisableInventory = true;
  const BaseItem left{ItemType::Weapon, 4, 1};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(game.GetRandomItem(ItemType::Weapon), left);

  PackShopData& pack = game.configShop.packShopDatas[0];
  // Starting from weapon 0 makes it visible that the draw replaces the pack's main item.
  pack.MainItem() = {ItemType::Weapon, 0, 1};
  EXPECT_FALSE(game.RandomItemShopConfig(-1)) << "the shop has no such pack";
  EXPECT_TRUE(game.RandomItemShopConfig(pack.id));
  EXPECT_EQ(pack.MainItem(), left);
  // Once weapon 4 is owned there is nothing left to draw, so the pack reports failure and keeps
  // the item it had.
  game.AddItem(left);
  EXPECT_FALSE(game.RandomItemShopConfig(pack.id));
  EXPECT_EQ(pack.MainItem(), left);
}

TEST_F(GameManagerTest, OffersThreeWeaponsEveryFifthMatchAfterTheTutorial) {
  game.CheckShowTryWeapon();
  // Matches before the tutorial is finished are not counted, so the first one after it is match 0
  // and brings an offer.
  EXPECT_EQ(Profile().countPlay, 0);

  Profile().isPlayTutorial = true;
  OwnAllBut(ItemType::Weapon, {3, 4, 5});
  for (int match = 0; match < 10; ++match) {
    game.CheckShowTryWeapon();
    EXPECT_EQ(above.Take(), match % 5 == 0 ? "offer;" : "") << match;
  }
  // A multiset keeps duplicates, so an offer that repeated a weapon would fail.
  std::multiset<int> ids;
  for (const ItemConfig& weapon : above.offered) ids.insert(weapon.id);
  EXPECT_THAT(ids, testing::ElementsAre(3, 4, 5));

  // Match 10 is due for an offer, but just two weapons remain unowned, too few for three choices.
  // The match is still counted, giving 11.
  game.AddItem(ItemType::Weapon, 3, 1);
  game.CheckShowTryWeapon();
  EXPECT_EQ(above.Take(), "");
  EXPECT_EQ(Profile().countPlay, 11);
  EXPECT_TRUE(IsSaved());
}

TEST_F(GameManagerTest, TheLoginCalendarRunsForAWeekAndStartsAgain) {
  // Day one is claimed, so nothing can be claimed until NewDay moves the count to the unclaimed
  // day two.
  Profile().claimSevenDay[0] = 1;
  Profile().isClaimAdsLogin = true;
  EXPECT_FALSE(game.CanClaimRewardLogin());
  game.NewDay();
  EXPECT_TRUE(game.CanClaimRewardLogin());
  EXPECT_FALSE(Profile().isClaimAdsLogin);

  std::vector<RewardDaily>& days = game.configDailyReward.rewardDailies;
  const BaseItem gold{ItemType::Money, 0, 300};
  const BaseItem wing{ItemType::Wing, 3, 1};
  days[0].item = gold;
  days[1].item = wing;
  days[2].item = {ItemType::Weapon, 5, 1};
  // With all wings owned there is no replacement for the wing on day two, while weapon 11 can
  // replace the weapon on day three.
  OwnAllBut(ItemType::Wing, {});
  OwnAllBut(ItemType::Weapon, {11});
  for (int day = 3; day <= 7; ++day) game.NewDay();
  EXPECT_EQ(Profile().countDaysLogin, 7);
  // Rewards stay as they are within the week; they are redrawn when the count goes from 7 back to
  // 1.
  EXPECT_EQ(days[2].item.itemId, 5);

  game.NewDay();
  EXPECT_EQ(Profile().countDaysLogin, 1);
  EXPECT_THAT(Profile().claimSevenDay, testing::Each(0));
  EXPECT_EQ(days[0].item, gold);
  EXPECT_EQ(days[1].item, wing);
  EXPECT_EQ(days[2].item.itemId, 11);
  EXPECT_TRUE(IsSaved());
}

TEST_F(GameManagerTest, EachClaimIsJudgedByItsOwnCountAndClaims) {
  // The calendar and the ladder, each with a count of its own that the other's must not stand for.
  struct Case {
    int daysLogin;
    int claimProgress;
    bool isLoginClaimable;
    bool isProgressClaimable;
  };
  // With {1, 3}, day one is already claimed but steps two and three are open. With {9, 9}, both
  // counts exceed the seven days and four steps, and must still give an answer from the entries
  // that exist.
  for (const Case each :
       {Case{0, 0, false, false}, Case{2, 2, false, true}, Case{1, 3, false, true},
        Case{3, 1, true, false}, Case{9, 9, true, true}}) {
    Profile().countDaysLogin = each.daysLogin;
    Profile().countClaimProgress = each.claimProgress;
    // The first two days of the calendar are claimed, and the first step of the ladder.
    Profile().claimSevenDay = {1, 1, 0, 0, 0, 0, 0};
    Profile().claimRewardProgress = {1, 0, 0, 0};
    EXPECT_EQ(game.CanClaimRewardLogin(), each.isLoginClaimable)
        << each.daysLogin << " days, " << each.claimProgress << " steps";
    EXPECT_EQ(game.CanClaimRewardProgress(), each.isProgressClaimable)
        << each.daysLogin << " days, " << each.claimProgress << " steps";
  }
}

TEST_F(GameManagerTest, SavesOnPauseAndQuitAndReschedulesRemindersOnPause) {
  Profile().countSpin = 1;
  GetWorld().NotifyPause(true);
  GetWorld().NotifyPause(false);
  // Old reminders are cancelled before new ones are sent, and resuming adds no second pair.
  EXPECT_EQ(above.Take(), "cancel;send;");
  EXPECT_TRUE(IsSaved());

  Profile().countSpin = 2;
  GetWorld().NotifyQuit();
  EXPECT_EQ(above.Take(), "");
  EXPECT_TRUE(IsSaved());
}

TEST_F(GameManagerTest, ASceneLoadCallsBackAfterItsDelayInGameTime) {
  int calls = 0;
  game.LoadScene(
      SceneName::LoadingScene, [&] { ++calls; }, 3 * kStepLength);
  // With game time stopped the scene still loads, but the delay of three steps does not run down.
  // The callback must come after two moving steps and within five.
  GetWorld().Time().scale = 0;
  Steps(5);
  EXPECT_EQ(GetWorld().SceneName(), "LoadingScene");
  GetWorld().Time().scale = 1;
  Steps(2);
  EXPECT_EQ(calls, 0);
  Steps(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameManagerTest, SupportsSeventeenLanguages) {
  int supported = 0;
  ForEachEnumerator<SystemLanguage>([&](std::string_view, SystemLanguage language) {
    supported += game.IsSupportLanguage(language);
  });
  EXPECT_EQ(supported, 17);
  EXPECT_FALSE(game.IsSupportLanguage(SystemLanguage::Arabic));
}

}  // namespace
}  // namespace yard
