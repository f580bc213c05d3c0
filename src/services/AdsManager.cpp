/*
 * Gates ad requests before handing them to adMediation. The removal flag stops interstitials and
 * showing the banner, while rewarded videos and hiding the banner go through regardless.
 * Interstitials also wait for a countdown that OnFrame runs down and that restarts after each
 * interstitial or rewarded request passed on, whether or not an ad appeared.
 */
#include "services/AdsManager.h"

#include "core/GameManager.h"
#include "engine/content/ComponentType.h"
#include "services/AdMediation.h"

namespace yard {
namespace {

bool AreAdsRemoved() { return GameManager::Instance().userData.isRemoveAds; }

}  // namespace

YARD_COMPONENT(AdsManager)

void AdsManager::OnFrame() {
  if (timeLeft > 0) {
    timeLeft -= Time().frameTime;
  } else if (!readyToShowInter) {
    readyToShowInter = true;
    timeLeft = 0;
  }
}

void AdsManager::ShowInterstitial() {
  if (AreAdsRemoved()) return;
  // The first request that gets past the removal check only sets firstOpen and leaves the
  // countdown as it was.
  if (!firstOpen) {
    firstOpen = true;
  } else if (readyToShowInter) {
    adMediation->ShowInterstitials();
    ResetCounter();
  }
}

void AdsManager::ShowVideoRewarded(int stage, RewardFor reward,
                                   std::function<void(bool)> callback) {
  level = stage;
  rewardFor = reward;
  ResetCounter();
  adMediation->ShowVideoRewarded(std::move(callback));
}

void AdsManager::ShowBanner() const {
  if (!AreAdsRemoved()) adMediation->ShowBannerAds();
}

void AdsManager::HideBanner() const { adMediation->HideBannerAds(); }

void AdsManager::ResetCounter() {
  readyToShowInter = false;
  timeLeft = interstitialShowCountdown;
}

void AdsManager::CheckContent() const {
  if (!adMediation) throw ContentError("adMediation is not set");
}

}  // namespace yard
