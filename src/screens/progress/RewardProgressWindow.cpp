/*
 * Refills its elements from the table on opening and after a claim, since one claim can open the
 * next step.
 */
#include "screens/progress/RewardProgressWindow.h"

#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(RewardProgressWindow)

void RewardProgressWindow::OnCreate() {
  RegisterListener(*this, EventID::ClaimRewardProgress, [this] { UpdateView(); });
}

void RewardProgressWindow::UpdateView() {
  for (size_t i = 0; i < rewardProgressElements.size(); ++i) {
    // Elements and rows are paired by index, and a table with too few rows throws.
    rewardProgressElements[i]->SetData(Properties().config->rewardProgresses.at(i));
  }
}

}  // namespace yard
