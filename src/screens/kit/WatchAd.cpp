/*
 * Passes the stage in play and the purpose to the ads manager, and filters its answer so that
 * callers hear only of an earned reward.
 */
#include "screens/kit/WatchAd.h"

#include "core/DataSceneManager.h"
#include "services/AdsManager.h"

namespace yard {

void WatchAd(RewardFor purpose, std::function<void()> onEarned) {
  AdsManager::Instance().ShowVideoRewarded(DataSceneManager::Instance().stagePlay, purpose,
                                           [onEarned = std::move(onEarned)](bool isEarned) {
                                             if (isEarned) onEarned();
                                           });
}

}  // namespace yard
