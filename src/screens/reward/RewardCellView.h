#pragma once

#include <vector>

#include "engine/ui/scrolling/CellView.h"
#include "screens/reward/BaseItemView.h"

namespace yard {

/// One row of tiles in the reward popup.
class RewardCellView : public CellView {
 public:
  std::vector<Handle<BaseItemView>> rowCellViews;
  YARD_FIELDS(RewardCellView, CellView, rowCellViews)

  /// Tiles beyond the last item are hidden.
  void SetData(const std::vector<BaseItem>& items, int startingIndex);
};

}  // namespace yard
