#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdClient.h"

namespace yard {

/// Keeps one ad of each kind loaded, shows them when AdsManager asks, and reports what happens.
class AdMediation : public Component {
 public:
  std::string bannerStringId;
  std::string interstitialsStringId;
  std::string rewardedStringId;
  /// Never logged.
  std::string accountKey;
  YARD_FIELDS(AdMediation, Component, bannerStringId, interstitialsStringId, rewardedStringId,
              accountKey)

  void ShowBannerAds() const;
  void HideBannerAds() const;
  void ShowInterstitials() const;
  /// The callback is dropped when no ad is ready, and replaced by that of the next ad shown.
  void ShowVideoRewarded(std::function<void(bool)> callback);

 private:
  void OnStart() override;
  void InitializeBannerAds() const;
  void InitializeInterstitialAds();
  void InitializeRewardedAds();

  void LoadInterstitial() const;
  void LoadRewardedAd() const;

  void OnInterstitialEvent(AdEvent event);
  void OnRewardedAdEvent(AdEvent event);
  void OnRewardedAdReceivedRewardEvent();

  AdClient& Client() const;
  void Attribute(std::string_view eventName) const;

  /// Failed loads since the last one that succeeded.
  int interstitialsRetryTime = 0;
  int rewardedRetryTime = 0;
  std::function<void(bool)> onComplete;
};

}  // namespace yard
