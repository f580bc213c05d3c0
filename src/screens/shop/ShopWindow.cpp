/*
 * Collects the packs of the table that are still on offer, then lets the scroll list ask for them
 * cell by cell.
 */
#include "screens/shop/ShopWindow.h"

#include "core/GameManager.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"
#include "screens/shop/PackShop.h"

namespace yard {

YARD_COMPONENT(ShopWindow)
YARD_COMPONENT(SaleOfferWindow)

void ShopWindow::SetData() {
  const GameManager& game = GameManager::Instance();
  data.clear();
  for (PackShopData& pack : Properties().configShop->packShopDatas) {
    // Only ad packs run out: with numberVideos at 3, the pack is dropped once its count reaches 3.
    const bool isUsedUp = pack.packType == PackType::WatchAds &&
                          game.GetNumberCountAdsPackShop(pack.id) >= pack.numberVideos;
    if (!isUsedUp) data.push_back(&pack);
  }
  // Must follow the loop, because CellCount and FillCell read `data`.
  myScroller->Reload();
}

void ShopWindow::FillCell(ScrollList& list, int dataIndex) {
  list.TakeCell<PackShop>(*cellViewTemplate).SetData(*data.at(dataIndex));
}

}  // namespace yard
