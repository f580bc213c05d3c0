/*
 * Fills one row of tiles from a longer list, beginning at a given index.
 */
#include "screens/reward/RewardCellView.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(RewardCellView)

void RewardCellView::SetData(const std::vector<BaseItem>& items, int startingIndex) {
  int index = startingIndex;
  for (const Handle<BaseItemView>& tile : rowCellViews) {
    // With 5 items and 3 tiles, the row from index 3 fills two.
    const bool hasItem = index < std::ssize(items);
    tile->GetObject().SetActive(hasItem);
    if (hasItem) tile->SetData(items[index++]);
  }
}

}  // namespace yard
