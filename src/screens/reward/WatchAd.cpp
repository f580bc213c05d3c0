/*
 * Plays a rewarded video and runs the callback only when the result says that the reward was
 * earned.
 */
#include "screens/reward/WatchAd.h"

#include "core/DataSceneManager.h"
#include "services/AdsManager.h"

namespace yard {

// `onEarned` must hold a function, since calling an empty one throws.
void WatchAd(AnalyticsManager::RewardFor purpose, std::function<void()> onEarned) {
  AdsManager::Instance().ShowVideoRewarded(DataSceneManager::Instance().stagePlay, purpose,
                                           [onEarned = std::move(onEarned)](bool isEarned) {
                                             if (isEarned) onEarned();
                                           });
}

}  // namespace yard
