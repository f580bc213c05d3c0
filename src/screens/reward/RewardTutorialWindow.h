#pragma once

#include "engine/ui/screens/Screen.h"
#include "screens/reward/BaseItemView.h"
#include "screens/reward/RewardTutorialWindowProperties.h"

namespace yard {

/// Shows the gift of the first visit, and grants it unless it is owned.
class RewardTutorialWindow : public WindowWith<RewardTutorialWindowProperties> {
 public:
  Handle<BaseItemView> itemView;
  YARD_FIELDS(RewardTutorialWindow, WindowScreen, itemView)

 private:
  void OnOpen() override;
};

}  // namespace yard
