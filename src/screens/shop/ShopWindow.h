#pragma once

#include <vector>

#include "engine/ui/screens/Screen.h"
#include "engine/ui/scrolling/ScrollList.h"
#include "screens/shop/ShopProperties.h"

namespace yard {

struct PackShopData;

/// Lists the packs of a shop table that are still on offer, one to a cell.
class ShopWindow : public WindowWith<ShopProperties>, private ListSource {
 public:
  Handle<ScrollList> myScroller;
  const Template* cellViewTemplate = nullptr;
  float cellViewSize = 0;
  YARD_FIELDS(ShopWindow, WindowScreen, myScroller, cellViewTemplate, cellViewSize)

 private:
  void OnCreate() override { myScroller->SetSource(*this); }
  void OnOpen() override { SetData(); }
  void SetData();

  int CellCount() const override { return static_cast<int>(data.size()); }
  float CellSize(int /*dataIndex*/) const override { return cellViewSize; }
  void FillCell(ScrollList& list, int dataIndex) override;

  /// The table's own packs, since completing an ad pack changes it.
  std::vector<PackShopData*> data;
};

/// The shop under another screen id, for the sale table.
class SaleOfferWindow : public ShopWindow {
 public:
  YARD_FIELDS(SaleOfferWindow, ShopWindow)
};

}  // namespace yard
