/*
 * Gives the game's events their names and sends them through a few shared helpers. The short
 * wrappers defined here differ in event name and parameters, and the stage ones send two events
 * for each call. OnStart begins a chain of callbacks that sets analyticsInitialized part-way, and
 * LogEvent drops whatever comes before that. RewardFor belongs to the class but has an alias in
 * the namespace, so callers can use the short name.
 */
#pragma once

#include "core/SingletonMonoDontDestroy.h"
#include "services/analytics/AnalyticsClient.h"

namespace yard {

// Declaring these is enough here: PushClient is used only by reference, and a scoped enum has a
// known underlying type even without its enumerators, so TaskOutcome can be a by-value parameter.
struct PushClient;
enum class TaskOutcome;

/// Starts analytics, messaging and remote configuration, and names the game's events. Until
/// start-up has succeeded, all events but the two currency ones are dropped.
class AnalyticsManager : public SingletonMonoDontDestroy<AnalyticsManager> {
 public:
  /// What a rewarded ad is watched for. The names are sent.
  enum class RewardFor : int32_t {
    WatchAdsClaimHero,
    WatchAdsClaimWeapon,
    WatchAdsShop,
    WatchAdsClaimFreeGold,
    WatchAdsEndGameX3,
    WatchAdsSpin,
    WatchAdsRevive,
    WatchAdsClaimPet,
    WatchAdsClaimWing,
    WatchAdsProgress,
    WatchAdsDailyReward,
    WatchAdsSurvival,
    WatchAdsTryWeapon,
  };
  // Boost.Describe knows only the enumerators listed here, so one added to the enum above has to
  // be added to this list too.
  BOOST_DESCRIBE_NESTED_ENUM(RewardFor, WatchAdsClaimHero, WatchAdsClaimWeapon, WatchAdsShop,
                             WatchAdsClaimFreeGold, WatchAdsEndGameX3, WatchAdsSpin, WatchAdsRevive,
                             WatchAdsClaimPet, WatchAdsClaimWing, WatchAdsProgress,
                             WatchAdsDailyReward, WatchAdsSurvival, WatchAdsTryWeapon)

  YARD_FIELDS(AnalyticsManager, Component)

  bool AnalyticsInitialized() const { return analyticsInitialized; }

  void LogEvent(std::string_view eventName, const EventParameters& parameters = {}) const;
  // The number stays a number in the event, unlike a level, which is turned into text.
  void LogEvent(std::string_view eventName, std::string parameterName, int parameterValue) const;
  void LogEvent(std::string_view eventName, std::string parameterName,
                std::string parameterValue) const;

  // A `level` is a story stage's number.

  void LogStageStart(int level) const { LogStage("start", level); }
  void LogStageEnd(int level) const { LogStage("end", level); }
  void LogStageWin(int level) const { LogStage("win", level); }
  void LogStageLose(int level) const { LogStage("lose", level); }
  void LogPlaySurvival() const { LogEvent("Play_Survival"); }
  void LogPlayTwoPlayer() const { LogEvent("Play_Two_Player"); }
  void LogOnlineMatch() const { LogEvent("Play_PVP"); }

  void LogShowInterSuccess(int level) const { LogLevelEvent("Ads_Inter_Success", level); }
  void LogShowInterFail(int level) const { LogLevelEvent("Ads_Inter_Fail", level); }
  // The world is accepted but not sent; only the level reaches the event.
  void LogShowNative(int /*world*/, int level) const { LogLevelEvent("Ads_Native", level); }
  void LogLoadVideoFail(int count) const { LogEvent("Load_Video", "count", count); }
  void LogLoadInterFail(int count) const { LogEvent("Load_Inter", "count", count); }
  void LogShowRewardSuccess(int level, RewardFor rewardFor) const;
  void LogShowRewardFail(int level, RewardFor rewardFor) const;
  void LogEarnReward(int level, RewardFor rewardFor) const;
  void LogShowReward(int world, int level, RewardFor rewardFor) const;

  /// The value is narrowed to 32 bits.
  void LogEarnCurrency(int64_t value, std::string_view virtualCurrencyName) const;
  void LogSpendCurrency(int64_t value, std::string_view virtualCurrencyName) const;

 protected:
  // Empty hooks that InitializeAnalytics binds to the push client's events. They are bound as
  // virtual members, so an override in a subclass is the one that gets called.
  virtual void OnMessageReceived(PushClient& /*sender*/, const std::string& /*message*/) {}
  virtual void OnTokenReceived(PushClient& /*sender*/, const std::string& /*token*/) {}

 private:
  void OnStart() override;
  void InitializeAnalytics();
  void InitRemoteConfig();
  void FetchDataAsync();
  void FetchComplete(TaskOutcome outcome);
  static void DebugLog(std::string_view line);

  void LogStage(std::string_view moment, int level) const;
  void LogLevelEvent(std::string_view eventName, int level) const;

  // Turns true in InitializeAnalytics, before messaging and remote configuration are set up, and
  // no method turns it back.
  bool analyticsInitialized = false;
};

using RewardFor = AnalyticsManager::RewardFor;

}  // namespace yard
