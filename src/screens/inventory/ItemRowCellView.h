#pragma once

#include <vector>

#include "core/events/ItemInventoryData.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace yard {

/// One item's tile in the inventory.
class ItemRowCellView : public Component {
 public:
  /// The frame of each tier.
  std::vector<const Sprite*> tier;
  Handle<Image> selected;
  Handle<Image> frame;
  Handle<Object> iconLock;
  Handle<Image> iconItem;
  Handle<Button> buttonItem;
  YARD_FIELDS(ItemRowCellView, Component, tier, selected, frame, iconLock, iconItem, buttonItem)

  /// Also names its object after the item, as "Weapon7".
  void SetData(const ItemInventoryData& item, bool isMarked);

 private:
  void OnCreate() override;
  void OnStart() override;
  void UpdateView() const;
  void Selected();

  ItemInventoryData data{.type = ItemType::None};
};

}  // namespace yard
