/*
 * Covers the reward rules of the spin on their own, then the spin window as a player uses it. The
 * rule tests call SpinRules directly after rewriting the loaded spin tables. The window tests go
 * through Open, which reaches the window from the home screen, and AimAt, which rigs the odds so
 * that a spin's prize can be foretold. Both kinds change the configuration in place, so a change
 * must come before the draw it is meant to steer.
 */
#include <map>

#include "screens/reward/Grants.h"
#include "screens/spin/SpinRules.h"
#include "support/GameTest.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

using SpinRules::Symbol;
using SpinRulesTest = GameTest;

BaseItem Gold(int64_t number) { return MoneyItem(MoneyType::Gold, number); }
BaseItem Triple(Symbol symbol) {
  return SpinRules::GetReward(SpinType::Normal, {symbol, symbol, symbol});
}

// The symbols' amounts are added: two wings and a gold give 70 + 70 + 100 = 240 on a normal spin,
// and 80 + 80 + 120 = 280 on one of kind Ads.
TEST_F(SpinRulesTest, MixedSymbolsAddUpByTheKindOfSpin) {
  const SpinRules::Symbols mixed{Symbol::Wing, Symbol::Wing, Symbol::Gold};
  EXPECT_EQ(SpinRules::GetReward(SpinType::Normal, mixed), Gold(70 + 70 + 100));
  EXPECT_EQ(SpinRules::GetReward(SpinType::Ads, mixed), Gold(80 + 80 + 120));
}

TEST_F(SpinRulesTest, AnItemTripleDrawsWithinOneTierAndFallsBackOnGold) {
  // 7777 is an amount that no other rule here pays, so the two gold fallbacks checked below can be
  // told apart.
  Manager().configSpinRewardTriple.spinRewardTriples[0].item = Gold(7777);
  for (SpinRateTier& tier : Manager().configSpinRateTier.spinRateTiers) {
    tier.rate = tier.id == 1 ? 1 : 0;
  }

  const std::map<Symbol, ItemType> kinds{{Symbol::Weapon, ItemType::Weapon},
                                         {Symbol::Character, ItemType::Character},
                                         {Symbol::Wing, ItemType::Wing}};
  for (const auto& [symbol, type] : kinds) {
    const ConfigItemPrice& table = *Manager().PriceTable(type);
    BaseItem prize = Triple(symbol);
    EXPECT_EQ(prize.itemType, type);
    // Each prize is added to the profile, so the next draw has to be a different one. The loop
    // ends once tier 1 has nothing left and the triple turns into gold.
    for (; prize.itemType == type; prize = Triple(symbol)) {
      ASSERT_FALSE(Manager().IsOwnerItem(prize));
      EXPECT_EQ(table.Find(prize.itemId)->tier, 1);
      EXPECT_FALSE(table.Find(prize.itemId)->isDisableInventory);
      Profile().GetItemsByType(type)->push_back(prize);
    }
    EXPECT_EQ(prize, Gold(2000));

    // With the whole table owned, not just the one tier with a rate, the triple pays the
    // configured 7777 instead of 2000.
    for (const ItemConfig& row : table.itemConfigs) Manager().GetOwnerUserItem(type, row.id);
    EXPECT_EQ(Triple(symbol), Gold(7777));
  }
}

class LuckySpinTest : public ScreenTest {
 protected:
  void Open(int64_t gold) {
    UserData profile = ReturningProfile();
    profile.resources = {Gold(gold)};
    StartAtHome(session, profile);
    Tap("LeftHomePanel/Spin");
  }
  static SpinRate& Rate() { return Manager().configSpinRate.spinRates.front(); }
  // The first slot's rate drops to zero and, in the second, only the entry whose id equals the
  // symbol's number keeps a weight.
  static void AimAt(Symbol symbol) {
    Rate().rateSlot[0].rateSlot = 0;
    for (ItemRateOrReward& entry : Rate().rateSlot[1].itemRateOrRewards) {
      entry.number = entry.id == static_cast<int>(symbol) ? 1 : 0;
    }
  }
  void SpinToTheEnd() {
    Tap("LuckySpinWindow/Spin");
    ASSERT_TRUE(session.WaitUntil([] { return IsShown(ScreenIds::RewardPopup); }, 6));
    Tap("RewardPopup/Ok");
  }
  bool CanSpin() const { return !hands.Obstacle(session.Get("LuckySpinWindow/Spin")); }
};

TEST_F(LuckySpinTest, AnAimedSpinStopsOnItsSymbolFromWhereverTheReelsAre) {
  Open(5000);
  SpinToTheEnd();
  // Read after a first spin that was not aimed, because that spin's prize is left to chance.
  const int64_t gold = Manager().GetResourceGold();
  for (const Symbol symbol : {Symbol::Gem, Symbol::Gem, Symbol::Wing, Symbol::Gold}) {
    AimAt(symbol);
    SpinToTheEnd();
  }
  const UserData saved = SavedProfile(session);
  // Four spins cost 4 * 500 = 2000 and the gold triple pays 2000 back, so the balance ends where
  // it began. The two gem spins together leave 80 gems.
  EXPECT_EQ(saved.resources,
            (std::vector{Gold(gold - 4 * 500 + 2000), MoneyItem(MoneyType::Gem, 80)}));
  EXPECT_EQ(saved.wings.size(), 1U);
}

TEST_F(LuckySpinTest, ExactlyThePriceBuysASpinAndThenOnlyTheCountdownsEndDoes) {
  Open(500);
  Tap("LuckySpinWindow/Close");
  Rate().cooldown = 15;
  // Gems as the prize keep the gold balance clear of winnings, so it can show exactly what was
  // paid.
  AimAt(Symbol::Gem);
  Tap("LeftHomePanel/Spin");
  // Two spins go through on 500 gold, the price of one, so one of them is free.
  SpinToTheEnd();
  SpinToTheEnd();
  EXPECT_EQ(Manager().GetResourceGold(), 0);
  EXPECT_FALSE(CanSpin());

  EXPECT_TRUE(session.WaitUntil([&] { return CanSpin(); }, 10));
  EXPECT_EQ(TextOf("LuckySpinWindow/Cost"), "Free");
  EXPECT_FALSE(session.Find("LuckySpinWindow/Countdown"));
}

}  // namespace
}  // namespace yard
