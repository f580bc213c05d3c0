/*
 * Turns the game's event calls into names and parameters for AnalyticsClient. The one-parameter
 * LogEvent overloads and the level and reward helpers all end in the first LogEvent, which is
 * where the start-up flag is tested. The two currency methods call the client directly and so skip
 * that test. Levels pass through Helpers::GetFullStage before they are sent.
 */
#include "services/AnalyticsManager.h"

#include "core/Helpers.h"
#include "engine/content/ComponentType.h"

namespace yard {
namespace {

// The stage is sent as text, so the Level parameter is a string in the level events and the reward
// events alike.
EventParameter Level(int level) { return {"Level", std::to_string(Helpers::GetFullStage(level))}; }

EventParameters Reward(int level, RewardFor rewardFor) {
  return {{"RewardFor", std::string(EnumName(rewardFor))}, Level(level)};
}

EventParameters Currency(int64_t value, std::string_view name) {
  return {{AnalyticsClient::kValue, static_cast<int32_t>(value)},
          {AnalyticsClient::kCurrencyName, std::string(name)}};
}

}  // namespace

YARD_COMPONENT(AnalyticsManager)

void AnalyticsManager::LogEvent(std::string_view eventName,
                                const EventParameters& parameters) const {
  if (analyticsInitialized) GetWorld().Get<AnalyticsClient>().Send(eventName, parameters);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string parameterName,
                                int parameterValue) const {
  // The name is taken by value so that it can be moved into the parameter instead of being copied
  // again.
  LogEvent(eventName, {EventParameter{std::move(parameterName), parameterValue}});
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string parameterName,
                                std::string parameterValue) const {
  LogEvent(eventName, {EventParameter{std::move(parameterName), std::move(parameterValue)}});
}

void AnalyticsManager::LogLevelEvent(std::string_view eventName, int level) const {
  LogEvent(eventName, {Level(level)});
}

// Logs each moment twice. For "win" at a level whose full stage is 12, it sends level_win with the
// stage as its parameter, then Level_12_win with no parameters, the stage being part of the name.
void AnalyticsManager::LogStage(std::string_view moment, int level) const {
  LogLevelEvent(fmt::format("level_{}", moment), level);
  LogEvent(fmt::format("Level_{}_{}", Helpers::GetFullStage(level), moment));
}

void AnalyticsManager::LogShowRewardSuccess(int level, RewardFor rewardFor) const {
  LogEvent("Ads_Reward_Success", Reward(level, rewardFor));
}

void AnalyticsManager::LogShowRewardFail(int level, RewardFor rewardFor) const {
  LogEvent("Ads_Reward_Fail", Reward(level, rewardFor));
}

void AnalyticsManager::LogEarnReward(int level, RewardFor rewardFor) const {
  LogEvent("Ads_Reward_Earn", Reward(level, rewardFor));
}

void AnalyticsManager::LogShowReward(int /*world*/, int level, RewardFor rewardFor) const {
  LogEvent("Ads_Reward", Reward(level, rewardFor));
}

void AnalyticsManager::LogEarnCurrency(int64_t value, std::string_view virtualCurrencyName) const {
  GetWorld().Get<AnalyticsClient>().Send(AnalyticsClient::kEarnCurrency,
                                         Currency(value, virtualCurrencyName));
}

void AnalyticsManager::LogSpendCurrency(int64_t value, std::string_view virtualCurrencyName) const {
  GetWorld().Get<AnalyticsClient>().Send(AnalyticsClient::kSpendCurrency,
                                         Currency(value, virtualCurrencyName));
}

}  // namespace yard
