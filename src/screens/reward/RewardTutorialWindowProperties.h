#pragma once

#include "data/BaseItem.h"

namespace yard {

/// The gift of the first visit to the home screen.
struct RewardTutorialWindowProperties {
  BaseItem items;
};

}  // namespace yard
