#pragma once

#include "core/events/ItemInventoryData.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "screens/kit/TierFrame.h"

namespace yard {

/// One item's tile in the inventory.
class ItemRowCellView : public Component {
 public:
  Handle<Image> selected;
  Handle<TierFrame> frame;
  Handle<Object> iconLock;
  Handle<Image> iconItem;
  Handle<Button> buttonItem;
  YARD_FIELDS(ItemRowCellView, Component, selected, frame, iconLock, iconItem, buttonItem)

  /// Also names its object after the item, as "Weapon7".
  void SetData(const ItemInventoryData& item, bool isMarked);

 private:
  void OnCreate() override;

  void UpdateView() const;
  void Selected();

  ItemInventoryData data{.type = ItemType::None};
};

}  // namespace yard
