#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scrolling/CellView.h"
#include "screens/inventory/ItemRowCellView.h"

namespace yard {

/// One row of the inventory's list.
class ItemCellView : public CellView {
 public:
  /// From left to right.
  std::vector<Handle<ItemRowCellView>> rowCellViews;
  YARD_FIELDS(ItemCellView, CellView, rowCellViews)

  /// `markedId` is the item that carries the selection mark.
  void SetData(const std::vector<ItemInventoryData>& data, int startingIndex,
               std::optional<int> markedId) const;
};

}  // namespace yard
