/*
 * Fills in one reward row, works out its state and pays its reward. A free row is held back by the
 * cool-down, an ad row by the profile's claim count and its own claim mark. A press goes through
 * Claim to Pay, at once or after the ad, and Pay posts the event on which the window sets its
 * elements again.
 */
#include "screens/progress/RewardProgressElement.h"

#include "core/GameManager.h"
#include "core/SaturatingAdd.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "screens/kit/WatchAd.h"
#include "screens/reward/Grants.h"

namespace yard {

YARD_COMPONENT(RewardProgressElement)

void RewardProgressElement::OnCreate() {
  buttonWatchAds->AddListener([this] { Claim(); });
  cooldown->onFinished = [this] { ShowState(); };
}

void RewardProgressElement::SetData(const RewardProgress& row) {
  rewardProgress = row;
  textNumber->text = std::to_string(row.item.number);
  icon->sprite = row.icon;
  textClaim->SetKey(row.isWatchAds ? "get_it" : "free");
  if (!row.isWatchAds) {
    cooldown->Follow(GameManager::Instance().userData.timeRewardVideoClaimGold, row.cooldown);
  }
  ShowState();
}

// With a claim count of 2, the ad rows with ids up to 2 are open and id 3 is still locked.
bool RewardProgressElement::IsOpened() const {
  return !rewardProgress.isWatchAds ||
         GameManager::Instance().userData.countClaimProgress >= rewardProgress.id;
}

bool RewardProgressElement::IsUsedUp() const {
  return rewardProgress.isWatchAds &&
         GameManager::Instance().userData.claimRewardProgress.at(rewardProgress.id) != 0;
}

void RewardProgressElement::ShowState() {
  SetActiveButtonClaim(IsClaimable());
  textClaim->GetObject().SetActive(!cooldown->IsCooling());
  cooldown->text->GetObject().SetActive(cooldown->IsCooling());
  ready->SetActive(IsClaimable());
  locked->SetActive(!IsOpened());
  panelDone->SetActive(IsUsedUp());
}

void RewardProgressElement::SetActiveButtonClaim(bool isActive) {
  buttonWatchAds->GetImage().sprite = isActive ? buttonGreen : buttonBrown;
  buttonWatchAds->interactable = isActive;
}

void RewardProgressElement::Claim() {
  if (!rewardProgress.isWatchAds) return Pay();
  WatchAd(RewardFor::WatchAdsProgress, [this] { Pay(); });
}

void RewardProgressElement::Pay() {
  // Checked again here, because an ad ends some time after the press and the state may have
  // changed by then.
  if (!IsClaimable()) return;
  GameManager& manager = GameManager::Instance();
  // Copied, so that the coins below still show the item that was paid if the event has SetData
  // replace rewardProgress.
  const BaseItem item = rewardProgress.item;
  // Marked first, so that no save holds the reward without its claim.
  if (rewardProgress.isWatchAds) {
    AnnounceMoney(*this, item);
    SaturatingAdd(manager.userData.countClaimProgress, 1);
    // This mark makes IsUsedUp true, so the row cannot be claimed a second time.
    manager.userData.claimRewardProgress.at(rewardProgress.id) = 1;
  } else {
    cooldown->Start();
  }
  manager.AddItem(item);
  PostEvent(*this, EventID::ClaimRewardProgress);

  animator->Play("Claim");
  coins->sprite = manager.configCurrencyIcon.currencyIcons.at(item.itemId).icon;
  coins->GetObject().SetActive(true);
  coins->Restart();
}

}  // namespace yard
