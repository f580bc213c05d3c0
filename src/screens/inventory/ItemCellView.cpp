/*
 * Fills a row of tiles with consecutive items, starting at a given index.
 */
#include "screens/inventory/ItemCellView.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(ItemCellView)

void ItemCellView::SetData(const std::vector<ItemInventoryData>& data, int startingIndex,
                           std::optional<int> markedId) const {
  int index = startingIndex;
  for (const Handle<ItemRowCellView>& cell : rowCellViews) {
    // SetData shows the tile again. Past the end it stays hidden, as the last two of four tiles do
    // from index 8 of 10 items.
    cell->GetObject().SetActive(false);
    if (index < std::ssize(data)) cell->SetData(data[index], data[index].id == markedId);
    ++index;
  }
}

}  // namespace yard
