#pragma once

#include "data/BaseItem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "screens/kit/TierFrame.h"

namespace yard {

/// One item as a tile: its picture in a frame of its tier, or a currency with its amount.
class BaseItemView : public Component {
 public:
  Handle<TierFrame> frame;
  Handle<Image> iconItem;
  Handle<Label> textNumber;
  YARD_FIELDS(BaseItemView, Component, frame, iconItem, textNumber)

  /// Money leaves the frame as it is. Throws for an item without a row.
  virtual void SetData(const BaseItem& item);
  virtual void SetAvatar(const BaseItem& item);
};

}  // namespace yard
