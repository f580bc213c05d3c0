/*
 * Runs the login calendar from opening to claim. Opening fills the tiles and clicks today's, whose
 * onSelect leads to SelectReward, and that sets the ad's offer, the buttons and the hint. The
 * plain button, the background and Close all go straight to Claim, while the ad button goes there
 * by way of WatchAd. The claims are kept in the user data, which the tiles read too: one mark for
 * each day, and a single ad flag for the whole calendar.
 */
#include "screens/daily/DailyRewardWindow.h"

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "localization/Localization.h"
#include "screens/kit/WatchAd.h"
#include "screens/reward/Grants.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

/// What an ad multiplies money by, in place of the plain claim and on top of it.
constexpr int kAdInsteadMultiplier = 3;
constexpr int kAdOnTopMultiplier = 2;

UserData& Profile() { return GameManager::Instance().userData; }

}  // namespace

YARD_COMPONENT(DailyRewardWindow)

void DailyRewardWindow::OnCreate() {
  buttonClaimAds->AddListener([this] { WatchAds(); });
  buttonClaimNormal->AddListener([this] { Claim(1); });
  buttonBackground->AddListener([this] { Back(); });
  for (const auto& tile : slotDailyRewards) {
    tile->onSelect = [this](SlotDailyReward& chosen) { SelectReward(chosen); };
  }
}

void DailyRewardWindow::OnOpen() {
  // Today's click is ignored once both the day and the ad are used up. The old selection must not
  // survive that, and the buttons then need the separate call below.
  currentRewardSelect = nullptr;
  for (const auto& tile : slotDailyRewards) {
    tile->SetData(Properties().config->rewardDailies.at(tile->day - 1));
    tile->SetActiveHighLight(false);
  }
  Today().Click();
  SetButtonClaim();
}

SlotDailyReward& DailyRewardWindow::Today() const {
  // The login count must be from 1 to the number of tiles, or `at` throws.
  return *slotDailyRewards.at(Profile().countDaysLogin - 1);
}

int DailyRewardWindow::MultiplyClaimAds() const {
  // Both ways to an ad add up to the same: for 50 coins, the ad alone gives 150, and a plain claim
  // of 50 leaves 100 for the ad.
  return Today().IsClaimed() && !Profile().isClaimAdsLogin ? kAdOnTopMultiplier
                                                           : kAdInsteadMultiplier;
}

void DailyRewardWindow::SelectReward(SlotDailyReward& tile) {
  // The old tile goes dark before the new one lights up, so selecting the same tile twice leaves
  // it lit.
  if (currentRewardSelect) currentRewardSelect->SetActiveHighLight(false);
  currentRewardSelect = tile;
  tile.SetActiveHighLight(true);
  SetButtonClaim();

  // The ad multiplies money only: an item comes once more, as it is.
  const BaseItem& item = tile.Item();
  const bool isMoney = item.itemType == ItemType::Money;
  const int multiplier = isMoney ? MultiplyClaimAds() : 1;
  textNumberAds->text = std::to_string(item.number * multiplier);
  iconAds->sprite = tile.icon->sprite;
  textDescriptionMultiply->text =
      isMoney ? fmt::format(fmt::runtime(Localized("x_reward")), multiplier) : Localized("claim");
}

void DailyRewardWindow::SetButtonClaim() {
  bool offersAd = !Profile().isClaimAdsLogin;
  bool offersPlain = false;
  // While today is unclaimed one button shows: the ad for money, the plain one for an item. A tile
  // is selected by then, because OnOpen's click on an unclaimed day is accepted. Once today is
  // claimed, only an unused ad is left to offer.
  if (!Today().IsClaimed()) {
    offersAd = currentRewardSelect->Item().itemType == ItemType::Money;
    offersPlain = !offersAd;
  }
  buttonClaimAds->GetObject().SetActive(offersAd);
  buttonClaimNormal->GetObject().SetActive(offersPlain);
  SetHint();
}

void DailyRewardWindow::SetHint() {
  if (currentRewardSelect && !currentRewardSelect->IsClaimed()) {
    textHint->SetKey("daily_tap_to_claim");
  } else {
    const bool isDayLeft = GameManager::Instance().CanClaimRewardLogin();
    textHint->SetKey(isDayLeft ? "daily_pick_day" : "daily_come_back");
  }
  // Reads the state that SetButtonClaim has just set, so it must come after that.
  textHint->GetObject().SetActive(!buttonClaimNormal->GetObject().IsSwitchedOn());
}

void DailyRewardWindow::WatchAds() {
  // The multiplier is worked out when the callback runs, not when the ad is asked for.
  WatchAd(RewardFor::WatchAdsDailyReward, [this] { Claim(MultiplyClaimAds()); });
}

void DailyRewardWindow::Claim(int multiplier) {
  UIController& router = UIController::Instance();
  // The window closes even when the checks below leave nothing to claim.
  router.CloseRewardDailyLogin();
  // A new week may have begun since the tile was selected.
  if (!currentRewardSelect || !currentRewardSelect->HasCome()) return;
  const bool isByAd = multiplier != 1;
  // This lets Back call Claim(1) at any time: a claimed tile gives nothing more without an ad.
  if (!isByAd && currentRewardSelect->IsClaimed()) return;

  // A copy, so that multiplying leaves the tile's own amount as it was.
  BaseItem item = currentRewardSelect->Item();
  if (item.itemType == ItemType::Money) {
    item.number *= multiplier;
    AnnounceMoney(*this, item);
  } else {
    router.ShowRewardPopup({.items = std::vector{item}});
  }

  // Marked first, so that no save holds the reward without its claim.
  const int day = currentRewardSelect->day;
  Profile().claimSevenDay.at(day - 1) = 1;
  if (isByAd) Profile().isClaimAdsLogin = true;
  GameManager::Instance().AddItem(item);
  // The tile of this day hears it and shows its claimed mark.
  PostEvent(*this, EventID::ClaimRewardLogin, day);
}

}  // namespace yard
