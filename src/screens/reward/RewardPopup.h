#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/screens/Screen.h"
#include "engine/ui/scrolling/ScrollList.h"
#include "screens/reward/RewardPopupProperties.h"

namespace yard {

/// Shows a message and, under it, the items that the player has been given. It grants nothing.
class RewardPopup : public WindowWith<RewardPopupProperties>, private ListSource {
 public:
  Handle<ScrollList> myScroller;
  const Template* cellViewTemplate = nullptr;
  float cellViewSize = 0;
  int numberOfCellsPerRow = 1;
  Handle<Label> textMessage;
  Handle<Button> buttonClose;
  /// What dresses the window when it has items, and when it has none.
  Handle<Object> rewardTrim;
  Handle<Object> noticeTrim;
  YARD_FIELDS(RewardPopup, WindowScreen, myScroller, cellViewTemplate, cellViewSize,
              numberOfCellsPerRow, textMessage, buttonClose, rewardTrim, noticeTrim)

 private:
  void OnCreate() override;
  void OnOpen() override;

  int CellCount() const override { return RowsFor(data.size(), numberOfCellsPerRow); }
  float CellSize(int /*dataIndex*/) const override { return cellViewSize; }
  void FillCell(ScrollList& list, int dataIndex) override;

  std::vector<BaseItem> data;
};

}  // namespace yard
