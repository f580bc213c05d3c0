// The windows that give something for coming back: calendar, ladder, lucky spin and ranking.

#include "core/GameManager.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/harness/AdViewer.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

// Gives a reference, so the shots below change the running game's own profile.
UserData& Profile() { return GameManager::Instance().userData; }

// The first picture is of the profile as StartAtHome leaves it. For each later one the profile is
// changed first and the window shown again, so that it is filled from the new values.
const Shot kDaily("daily", "the login calendar through a week", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  UIController::Instance().ShowRewardDailyLogin();
  gallery.Take("daily-first-day");

  Profile().countDaysLogin = 5;
  Profile().claimSevenDay = {1, 1, 1, 0, 0, 0, 0};
  UIController::Instance().ShowRewardDailyLogin();
  gallery.Take("daily-item-day");

  // Only the fourth entry before the last claimed one stays 0, which makes the gap that this
  // picture is for.
  Profile().claimSevenDay = {1, 1, 1, 0, 1, 0, 0};
  UIController::Instance().ShowRewardDailyLogin();
  gallery.Take("daily-missed-day");

  Profile().countDaysLogin = 7;
  Profile().claimSevenDay = {1, 1, 1, 1, 1, 1, 1};
  Profile().isClaimAdsLogin = true;
  UIController::Instance().ShowRewardDailyLogin();
  gallery.Take("daily-all-claimed");
});

// Each claim builds on the one before, so the order of the taps matters. Step1 and Step2 are
// followed by an ad that has to be watched through, Step0 is not.
const Shot kLadder("ladder", "the reward ladder, from new to gems", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  UIController::Instance().ShowRewardProgressWindow();
  gallery.Take("ladder-new");
  gallery.hands.Tap("Step0/Claim");
  gallery.Take("ladder-coins", 0.3);
  gallery.hands.Tap("Step1/Claim");
  AdViewer(gallery.session).Watch();
  gallery.Take("ladder-climbing", 2);
  gallery.hands.Tap("Step2/Claim");
  AdViewer(gallery.session).Watch();
  gallery.Take("ladder-gems-landing");
  // The same claim as in the picture before, three seconds after the ad in all, when the gems have
  // landed.
  gallery.Take("ladder-gems-paid", 2);
});

// The spins and gold are put into the profile before the game starts with it, unlike in the daily
// shot, which edits a running game.
const Shot kSpin("spin", "the lucky spin, from free to paid", [](Gallery& gallery) {
  UserData profile = ReturningProfile();
  profile.countSpin = 29;
  profile.resources = {{ItemType::Money, static_cast<int>(MoneyType::Gold), 5000}};
  StartAtHome(gallery.session, profile);
  UIController::Instance().ShowLuckySpin();
  gallery.Take("spin-free");
  gallery.hands.Tap("LuckySpinWindow/Spin");
  gallery.Take("spin-turning");
  // Waits on top of the second already spent on the turning wheel, so this is 4.5 seconds after
  // the tap.
  gallery.Take("spin-reward", 3.5);
  // The reward popup has to go first, since the next picture and tap are for what lies under it.
  UIController::Instance().HideRewardPopup();
  gallery.Take("spin-paid");
  gallery.hands.Tap("Prize/Claim");
  gallery.Take("spin-prize-claimed", 0.4);
});

const Shot kRanking("ranking", "both boards, for a newcomer and a champion", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  UIController::Instance().ShowRankingWindow(RankType::Global);
  gallery.Take("ranking-new");

  GameManager::Instance().AddRankSurvival(99);
  GameManager::Instance().NewDay();
  Profile().claimRewardRankSurvival = {0, 0, 1};
  gallery.hands.Tap("RankingWindow/Survival");
  gallery.Take("ranking-champion");

  // Grants every character on the price list before the prize is tapped, so the claim is made by a
  // player with none left to win.
  for (const ItemConfig& hero : GameManager::Instance().configCharacterPrice.itemConfigs) {
    GameManager::Instance().GetOwnerUserItem(ItemType::Character, hero.id);
  }
  gallery.hands.Tap("Prize1/Claim");
  gallery.Take("ranking-all-owned");
});

}  // namespace

}  // namespace yard
