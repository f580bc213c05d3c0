#pragma once

#include "services/AnalyticsManager.h"

namespace yard {

class AdMediation;

/// The one place where screens ask for ads. It decides whether one may be shown now.
class AdsManager : public SingletonMonoDontDestroy<AdsManager> {
 public:
  Handle<AdMediation> adMediation;
  /// Scaled seconds after an ad in which no interstitial is shown.
  float interstitialShowCountdown = 20;
  YARD_FIELDS(AdsManager, Component, adMediation, interstitialShowCountdown)

  /// Those of the last rewarded request, for its analytics events.
  int level = 0;
  RewardFor rewardFor = RewardFor::WatchAdsClaimHero;

  /// Shows nothing for the run's first request, during the cool-down, or when ads were bought off.
  void ShowInterstitial();
  /// `callback` gets true, once, when the reward is earned. Otherwise it is never called.
  void ShowVideoRewarded(int stage, RewardFor reward, std::function<void(bool)> callback);
  void ShowBanner() const;
  void HideBanner() const;
  /// Starts the interstitial cool-down afresh.
  void ResetCounter();

  void CheckContent() const override;

 private:
  void OnFrame() override;

  float timeLeft = 0;
  bool readyToShowInter = false;
  bool firstOpen = false;
};

}  // namespace yard
