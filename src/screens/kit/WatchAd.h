#pragma once

#include <functional>

#include "services/AnalyticsManager.h"

namespace yard {

/// Shows a rewarded ad, if there is one, and calls back only once it has been watched to its end.
void WatchAd(RewardFor purpose, std::function<void()> onEarned);

}  // namespace yard
