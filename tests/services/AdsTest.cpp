/*
 * Runs the ads manager on the house ad client and follows an ad from loading through display and
 * closing to the next load. Time moves just when a test runs steps, and the client can be told to
 * fail at loading or at display. The tests compare the analytics events, the attribution events
 * and the paid rewards with what was asked for. Events() and Attributions() hand over what came
 * since their last call, so a bare call to either throws away what is of no interest to the next
 * check.
 */
#include <SDL_events.h>

#include "engine/input/Input.h"
#include "services/AdsManager.h"
#include "services/ServicesTest.h"
#include "services/ads/HouseAdClient.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds that see an ad through to its end; closed after 4.5 it still counts as closed early.
constexpr double kWholeAd = 5.1;

class AdsTest : public ServicesTest {
 protected:
  static AdsManager& Ads() { return AdsManager::Instance(); }
  HouseAdClient& Client() { return GetWorld().Get<HouseAdClient>(); }

  void Start() {
    FinishStartUp();
    // Throws away the load requests that start-up has already reported.
    Attributions();
  }

  bool IsUp(std::string_view name) {
    const Object* ad = GetWorld().FindObject(name);
    return ad && ad->IsActive();
  }

  void PressEscape() {
    // A key press is a down and an up event; the steps after them let the game react and the ad
    // close.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      GetWorld().Use<Input>().Receive(
          {.key = {.type = type, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}});
    }
    Steps(3);
  }

  /// Asks for an interstitial, and sits through it if one comes.
  bool TryInterstitial() {
    // The answer comes from whether the ad is up right after the request, so a display that fails
    // at once gives false, like a refusal.
    Ads().ShowInterstitial();
    if (!IsUp("InterstitialAd")) return false;
    RunFor(kWholeAd);
    PressEscape();
    return true;
  }

  void AskForReward(const std::string& name) {
    // The name is captured by value because the callback runs long after this call has returned.
    // It ends up in paid when the reward is given, so paid shows which request was honoured and
    // how often.
    Ads().ShowVideoRewarded(7, RewardFor::WatchAdsRevive, [this, name](bool isEarned) {
      EXPECT_TRUE(isEarned);
      paid.push_back(name);
    });
  }

  void SitOutCoolDown() { RunFor(Ads().interstitialShowCountdown + 0.1); }

  Lines paid;
};

TEST_F(AdsTest, SkipsTheFirstInterstitialAndSpacesTheRestInScaledTime) {
  FinishStartUp();
  EXPECT_THAT(Attributions(), ElementsAre("af_rewarded_api_called", "af_inters_api_called"));
  Match().stagePlay = 12;
  EXPECT_FALSE(TryInterstitial());
  EXPECT_TRUE(TryInterstitial());
  // The level reported is 1000 plus the stage: stage 12 gives 1012. The skipped first request
  // leaves no event.
  EXPECT_THAT(Events(), ElementsAre(R"(Ads_Inter_Success Level="1012")"));
  EXPECT_THAT(Attributions(),
              ElementsAre("af_inters_ad_eligible", "af_inters_displayed", "af_inters_api_called"));

  // One second of the pause is left when the scale drops to 0. Sitting out a whole pause then
  // changes nothing, and 1.1 seconds at scale 1 end it.
  RunFor(Ads().interstitialShowCountdown - 1);
  GetWorld().Time().scale = 0;
  SitOutCoolDown();
  EXPECT_FALSE(TryInterstitial());
  EXPECT_THAT(Attributions(), IsEmpty());
  GetWorld().Time().scale = 1;
  RunFor(1.1);
  EXPECT_TRUE(TryInterstitial());
}

TEST_F(AdsTest, RemovingAdsLeavesOnlyTheRewardedOnes) {
  Start();
  Ads().ShowBanner();
  EXPECT_TRUE(IsUp("BannerAd"));
  Profile().isRemoveAds = true;
  // Hidden and asked for again, since what is tested is whether a new request is refused.
  Ads().HideBanner();
  Ads().ShowBanner();
  EXPECT_FALSE(IsUp("BannerAd"));
  EXPECT_FALSE(TryInterstitial());
  // The first request of a run is skipped in any case, so it takes the second to show that the
  // removal counts.
  EXPECT_FALSE(TryInterstitial());
  AskForReward("revive");
  EXPECT_TRUE(IsUp("RewardedAd"));
}

TEST_F(AdsTest, PaysOnceForAnAdWatchedToItsEndAndNeverForOneClosedEarly) {
  Start();
  AskForReward("closed early");
  RunFor(4.5);
  PressEscape();
  EXPECT_FALSE(IsUp("RewardedAd"));
  EXPECT_THAT(paid, IsEmpty());
  Events();
  Attributions();

  AskForReward("watched");
  AskForReward("asked again meanwhile");
  // Both requests find an ad ready and are reported as eligible, but one ad is displayed and one
  // callback paid.
  EXPECT_THAT(Attributions(), ElementsAre("af_rewarded_ad_eligible", "af_rewarded_ad_eligible"));
  RunFor(kWholeAd);
  PressEscape();
  // The next load is reported before the reward is earned.
  EXPECT_THAT(Events(), ElementsAre(R"(Ads_Reward_Success RewardFor="WatchAdsRevive" Level="1007")",
                                    "Load_Video count=0",
                                    R"(Ads_Reward_Earn RewardFor="WatchAdsRevive" Level="1007")"));
  EXPECT_THAT(Attributions(), ElementsAre("af_rewarded_displayed", "af_rewarded_ad_completed",
                                          "af_rewarded_api_called"));

  // A second reward report for the same ad, arriving when the request has been settled, must find
  // no callback left to pay.
  Client().Report(AdKind::Rewarded, AdEvent::RewardReceived, "house-rewarded");
  Steps(1);
  EXPECT_THAT(paid, ElementsAre("watched"));
}

TEST_F(AdsTest, AnAdHoldsTheGameAndLeavesTheTimeScaleAlone) {
  Start();
  // Uses up the skipped first request, so that the next one shows an ad.
  TryInterstitial();
  GameTime& time = GetWorld().Time();
  // Neither 0 nor 1, so an ad that stopped or restored time through the scale would be noticed.
  time.scale = 0.5f;
  const double before = time.now;
  Ads().ShowInterstitial();
  PressEscape();
  EXPECT_TRUE(IsUp("InterstitialAd")) << "it cannot be closed at once";
  RunFor(kWholeAd);
  EXPECT_EQ(time.now, before);

  PressEscape();
  EXPECT_GT(time.now, before);
  EXPECT_EQ(time.scale, 0.5f);
}

TEST_F(AdsTest, AFailedDisplayPaysNothingReloadsAndStillPostponesInterstitials) {
  Start();
  TryInterstitial();
  Client().SetFailing(AdKind::Rewarded, AdStep::Display, true);
  AskForReward("failed");
  Events();
  Steps(2);
  EXPECT_THAT(Events(), ElementsAre(R"(Ads_Reward_Fail RewardFor="WatchAdsRevive" Level="1007")"));
  EXPECT_THAT(Attributions(), ElementsAre("af_rewarded_ad_eligible", "af_rewarded_api_called"));
  EXPECT_FALSE(GetWorld().Time().isHeld);
  EXPECT_THAT(paid, IsEmpty());
  // The skip is used up already, so this refusal comes from the pause that the failed rewarded ad
  // started.
  EXPECT_FALSE(TryInterstitial());

  SitOutCoolDown();
  Client().SetFailing(AdKind::Interstitial, AdStep::Display, true);
  EXPECT_FALSE(TryInterstitial());
  Steps(2);
  // No displayed event between the two: the ad was eligible, failed to appear, and a new one was
  // requested.
  EXPECT_THAT(Attributions(), ElementsAre("af_inters_ad_eligible", "af_inters_api_called"));
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  // Checks that nothing is reported until 0.1 seconds before the given time, then allows ten steps
  // for the failure to arrive.
  const auto expectFailureAfter = [&](double seconds, int count) {
    RunFor(seconds - 0.1);
    EXPECT_THAT(Events(), IsEmpty());
    Lines events;
    for (int step = 0; step < 10 && events.empty(); ++step) {
      Steps(1);
      events = Events();
    }
    EXPECT_THAT(events, ElementsAre("Load_Inter count=" + std::to_string(count)));
  };
  Client().SetFailing(AdKind::Interstitial, AdStep::Load, true);
  expectFailureAfter(0.1, 1);
  int count = 1;
  // The wait doubles from 2 to 64 seconds and stays there, while the count runs on from 2 to 8.
  for (const double seconds : {2, 4, 8, 16, 32, 64, 64}) expectFailureAfter(seconds, ++count);

  TryInterstitial();
  EXPECT_FALSE(TryInterstitial());
  EXPECT_THAT(Events(), ElementsAre(R"(Ads_Inter_Fail Level="1000")"));

  Client().SetFailing(AdKind::Interstitial, AdStep::Load, false);
  // Longer than the longest wait of 64, so a retry is certain to fall within it.
  RunFor(65);
  SitOutCoolDown();
  // Set before the ad is shown, because showing it leads to the next load. That failure counts as
  // 1 and is followed by the short wait of 2 again.
  Client().SetFailing(AdKind::Interstitial, AdStep::Load, true);
  EXPECT_TRUE(TryInterstitial());
  EXPECT_THAT(Events(),
              ElementsAre(testing::StartsWith("Ads_Inter_Success"), "Load_Inter count=1"));
  expectFailureAfter(2, 2);
}

TEST_F(AdsTest, WithNoRewardedAdLoadedTheRequestIsOnlyReported) {
  Client().SetFailing(AdKind::Rewarded, AdStep::Load, true);
  // Loads fail at about 0, 2 and 6 seconds, which makes three. Unlike for interstitials, the count
  // is reported when an ad is asked for, not at each failure.
  RunFor(7);
  AskForReward("not loaded");
  EXPECT_THAT(Events(), ElementsAre("Load_Video count=3"));
  EXPECT_FALSE(IsUp("RewardedAd"));

  Client().SetFailing(AdKind::Rewarded, AdStep::Load, false);
  // The next retry is due 8 seconds after the one at 6, so at 14; this runs to 15.
  RunFor(8);
  AskForReward("loaded");
  RunFor(kWholeAd);
  Client().SetFailing(AdKind::Rewarded, AdStep::Load, true);
  PressEscape();
  EXPECT_THAT(paid, ElementsAre("loaded"));

  // The reload after it fails, and counts as the first failure since the ad that came.
  Events();
  AskForReward("not reloaded");
  EXPECT_THAT(Events(), ElementsAre("Load_Video count=1"));
}

}  // namespace
}  // namespace yard
