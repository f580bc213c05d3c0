#pragma once

#include <vector>

#include "data/BaseItem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

struct ItemConfig;

/// One item as a tile: its picture in a frame of its tier, or a currency with its amount.
class BaseItemView : public Component {
 public:
  /// The frames, by tier.
  std::vector<const Sprite*> tier;
  Handle<Image> frame;
  Handle<Image> iconItem;
  Handle<Label> textNumber;
  YARD_FIELDS(BaseItemView, Component, tier, frame, iconItem, textNumber)

  /// Money leaves the frame as it is. Throws for an item without a row.
  virtual void SetData(const BaseItem& item);
  virtual void SetAvatar(const BaseItem& item);

  /// None for an id without a row. Throws for a type that has no price table.
  static const ItemConfig* GetItemConfig(ItemType type, int itemId);

 private:
  /// Of the last item shown that was not money.
  const ItemConfig* itemConfig = nullptr;
};

}  // namespace yard
