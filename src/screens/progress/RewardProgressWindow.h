#pragma once

#include <vector>

#include "engine/ui/screens/Screen.h"
#include "screens/progress/RewardProgressElement.h"
#include "screens/progress/RewardProgressProperties.h"

namespace yard {

/// The reward ladder.
class RewardProgressWindow : public WindowWith<RewardProgressProperties> {
 public:
  /// One for each row of the table, in its order.
  std::vector<Handle<RewardProgressElement>> rewardProgressElements;
  YARD_FIELDS(RewardProgressWindow, WindowScreen, rewardProgressElements)

 private:
  void OnCreate() override;
  void OnOpen() override { UpdateView(); }

  void UpdateView();
};

}  // namespace yard
