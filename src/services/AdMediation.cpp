/*
 * Keeps an interstitial and a rewarded ad on hand through the world's `AdClient`, and shows or
 * hides one banner. The client's events drive the cycle: a show that ends or fails asks for the
 * next load, and a failed load is tried again after a growing wait. A rewarded ad's callback waits
 * in `onComplete` until the client reports the reward, which is a separate event from the ad being
 * hidden.
 */
#include "services/AdMediation.h"

#include <algorithm>

#include "core/DataSceneManager.h"
#include "core/Extensions.h"
#include "engine/content/ComponentType.h"
#include "services/AdsManager.h"
#include "services/analytics/AttributionClient.h"

namespace yard {
namespace {

constexpr float kBannerWidth = 600;
/// The wait before another try doubles with each failed load, up to 2 to this power in seconds.
constexpr int kMaxBackOffPower = 6;

// Callers raise the count first, so the first failure waits 2 seconds, the third 8, and the sixth
// and later ones 64. The cap also keeps the shift within an `int`.
float BackOffSeconds(int failures) {
  return static_cast<float>(1 << std::min(failures, kMaxBackOffPower));
}

/// Sends an event about the last rewarded request.
void LogRewarded(void (AnalyticsManager::*log)(int, RewardFor) const) {
  // Read when the event is logged, so `level` and `rewardFor` must still be those of the request
  // when its reward arrives.
  const AdsManager& ads = AdsManager::Instance();
  (AnalyticsManager::Instance().*log)(ads.level, ads.rewardFor);
}

}  // namespace

YARD_COMPONENT(AdMediation)

void AdMediation::OnStart() {
  Client().SetAccountKey(accountKey);
  // No ad is created or loaded until the client calls back from its start.
  Client().Start([this] {
    InitializeBannerAds();
    InitializeRewardedAds();
    InitializeInterstitialAds();
  });
}

void AdMediation::InitializeBannerAds() const {
  Client().CreateBanner(bannerStringId, BannerPosition::BottomCentre);
  Client().SetOption("adaptive_banner", "false");
  Client().SetBannerBackground(bannerStringId, kWhite.WithAlpha(0));
  Client().SetBannerWidth(bannerStringId, kBannerWidth);
  // Nothing that a banner reports needs an answer.
  Client().Subscribe(AdKind::Banner, [](AdEvent, const std::string&) {});
}

void AdMediation::InitializeInterstitialAds() {
  // Subscribed before the first load, so that its outcome is heard. Later loads are requested only
  // in answer to events, so a missed one would end the cycle.
  Client().Subscribe(AdKind::Interstitial,
                     [this](AdEvent event, const std::string&) { OnInterstitialEvent(event); });
  LoadInterstitial();
}

void AdMediation::InitializeRewardedAds() {
  Client().Subscribe(AdKind::Rewarded,
                     [this](AdEvent event, const std::string&) { OnRewardedAdEvent(event); });
  LoadRewardedAd();
}

void AdMediation::LoadInterstitial() const {
  Client().Load(AdKind::Interstitial, interstitialsStringId);
}

void AdMediation::LoadRewardedAd() const { Client().Load(AdKind::Rewarded, rewardedStringId); }

void AdMediation::ShowBannerAds() const { Client().SetBannerShown(bannerStringId, true); }

void AdMediation::HideBannerAds() const { Client().SetBannerShown(bannerStringId, false); }

void AdMediation::ShowInterstitials() const {
  Attribute("af_inters_ad_eligible");
  const int stage = DataSceneManager::Instance().stagePlay;
  // The eligible event above counts each request, whether or not an ad is ready; only a ready one
  // goes on to be shown.
  if (!Client().IsReady(AdKind::Interstitial, interstitialsStringId)) {
    return AnalyticsManager::Instance().LogShowInterFail(stage);
  }
  AnalyticsManager::Instance().LogShowInterSuccess(stage);
  Client().Show(AdKind::Interstitial, interstitialsStringId);
}

void AdMediation::ShowVideoRewarded(std::function<void(bool)> callback) {
  Attribute("af_rewarded_ad_eligible");
  // With no ad ready, `callback` is neither kept nor called. It is only ever called with true, so
  // a caller must not wait for a false.
  if (!Client().IsReady(AdKind::Rewarded, rewardedStringId)) {
    return AnalyticsManager::Instance().LogLoadVideoFail(rewardedRetryTime);
  }
  LogRewarded(&AnalyticsManager::LogShowRewardSuccess);
  Client().Show(AdKind::Rewarded, rewardedStringId);
  // Replaces a callback still waiting from an earlier ad, as there is room for one.
  onComplete = std::move(callback);
}

void AdMediation::OnInterstitialEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      // Ends the run of failures, so the next failed load waits 2 seconds again.
      interstitialsRetryTime = 0;
      return Attribute("af_inters_api_called");
    case AdEvent::LoadFailed:
      AnalyticsManager::Instance().LogLoadInterFail(++interstitialsRetryTime);
      return Extensions::DelayMethod(*this, BackOffSeconds(interstitialsRetryTime),
                                     [this] { LoadInterstitial(); });
    case AdEvent::Displayed:
      return Attribute("af_inters_displayed");
    // Either way the show is over, so the next ad is requested at once, without the wait that
    // follows a failed load.
    case AdEvent::DisplayFailed:
    case AdEvent::Hidden:
      return LoadInterstitial();
    default:
      return;
  }
}

void AdMediation::OnRewardedAdEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
      rewardedRetryTime = 0;
      return Attribute("af_rewarded_api_called");
    case AdEvent::LoadFailed:
      // Raised before use, so the wait and the count in `LogLoadVideoFail` both include this
      // failure.
      return Extensions::DelayMethod(*this, BackOffSeconds(++rewardedRetryTime),
                                     [this] { LoadRewardedAd(); });
    case AdEvent::Displayed:
      return Attribute("af_rewarded_displayed");
    case AdEvent::DisplayFailed:
      LogRewarded(&AnalyticsManager::LogShowRewardFail);
      return LoadRewardedAd();
    case AdEvent::Hidden:  // The callback stays, as a client may report the reward after this.
      return LoadRewardedAd();
    case AdEvent::RewardReceived:
      return OnRewardedAdReceivedRewardEvent();
    default:
      return;
  }
}

void AdMediation::OnRewardedAdReceivedRewardEvent() {
  LogRewarded(&AnalyticsManager::LogEarnReward);
  Attribute("af_rewarded_ad_completed");
  // Emptied first, so that a callback that throws is not paid twice, and one that asks for another
  // ad does not lose it.
  if (const auto callback = std::exchange(onComplete, nullptr)) callback(true);
}

// Looked up in the world on each call, so no pointer to the client is held here.
AdClient& AdMediation::Client() const { return GetWorld().Get<AdClient>(); }

void AdMediation::Attribute(std::string_view eventName) const {
  GetWorld().Get<AttributionClient>().Send(eventName);
}

}  // namespace yard
