/*
 * Tests the cards offered between survival rounds, both what each one does to the next round and
 * which ones are offered. Choose puts the match into a known state, draws until the wanted card
 * appears, takes it and returns only once the next round has replaced the old one. Effects are
 * then read from the new fighter through FighterProbe.
 */
#include "battle/match/BattleManager.h"
#include "playtest/fight/FighterProbe.h"
#include "playtest/harness/AdViewer.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

class RegenHealthPanelTest : public ScreenTest {
 protected:
  /// Shows the choice of bonuses until it holds this card, and takes it.
  void Choose(std::string_view card) {
    // Set afresh for each card, so every choice starts from 50 health whatever the card before it
    // did.
    Match().roundSurvival = 3;
    Match().currentHpSurvival = 50;
    // The cards are drawn at random, so the panel is shown again until the wanted one turns up, at
    // most 50 times.
    for (int draw = 0; draw < 50 && !session.Find(card); ++draw) Router().ShowRegenHealthPanel();
    session.Frame();
    AdViewer(session).Dismiss();

    // The handle turns empty when the old round's manager is destroyed, which marks the change to
    // the next round.
    const Handle<BattleManager> round = BattleManager::Instance();
    Tap(card);
    ASSERT_TRUE(session.WaitUntil([&] { return !round; }, 2));
    Settle();
  }
};

TEST_F(RegenHealthPanelTest, EachCardDoesWhatItSaysInTheNextRound) {
  StartAtHome(session);
  // Gives the player a second character, so that the hero card has something to swap to.
  Manager().AddItem(ItemType::Character, 3, 1);
  Tap("RightHomePanel/Survival");
  session.Wait(0.1);

  Choose("HealthOption");
  EXPECT_EQ(FighterProbe::Left().Health().currentHealth, 100);

  Choose("WeaponOption");
  EXPECT_EQ(FighterProbe::Left().HeldWeapon().GetWeaponStats().id, 2);
  EXPECT_EQ(FighterProbe::Left().Health().currentHealth, 50);

  Choose("HeroOption");
  EXPECT_EQ(Match().playerId, 3);
  EXPECT_FALSE(FighterProbe::Left().HeldWeapon().IsWarm());

  Choose("AttackOption");
  EXPECT_TRUE(FighterProbe::Left().HeldWeapon().IsWarm());

  Choose("ShieldOption");
  // The shield halves the damage: a blow of 20 takes 10 from the 50 health and leaves 40.
  BattleManager::Instance().ReduceHealth(true, 20);
  EXPECT_EQ(FighterProbe::Left().Health().currentHealth, 40);

  // Starting again shows that the swapped hero 3 and weapon 2 were stored and did not last for the
  // match only.
  session.Restart();
  session.Wait(1);
  EXPECT_EQ(std::pair(Profile().heroSelectedId, Profile().weaponSelectedId), std::pair(3, 2));
}

TEST_F(RegenHealthPanelTest, OffersItsThreeBonusesWhenThereIsNothingToSwapTo) {
  StartAtHome(session);
  // Leaves the selected item as the only one owned, and checks that it was there to begin with.
  const auto keepSelected = [](std::vector<BaseItem>& owned, int selected) {
    std::erase_if(owned, [&](const BaseItem& item) { return item.itemId != selected; });
    ASSERT_EQ(owned.size(), 1);
  };
  keepSelected(Profile().heroes, Profile().heroSelectedId);
  keepSelected(Profile().weapons, Profile().weaponSelectedId);
  Tap("RightHomePanel/Survival");
  session.Wait(0.1);

  Match().roundSurvival = 3;
  // Drawn three times because a single draw could offer the right three cards by chance.
  for (int draw = 0; draw < 3; ++draw) {
    Router().ShowRegenHealthPanel();
    session.Frame();
    for (const auto& [card, isOffered] : {std::pair("HealthOption", true),
                                          {"ShieldOption", true},
                                          {"AttackOption", true},
                                          {"HeroOption", false},
                                          {"WeaponOption", false}}) {
      EXPECT_EQ(session.Find(card) != nullptr, isOffered) << card;
    }
  }
}

}  // namespace
}  // namespace yard
