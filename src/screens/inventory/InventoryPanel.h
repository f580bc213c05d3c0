#pragma once

#include <optional>
#include <vector>

#include "core/events/ItemInventoryData.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/screens/Screen.h"
#include "engine/ui/scrolling/ScrollList.h"
#include "screens/inventory/InventoryPanelProperties.h"

namespace yard {

struct ConfigItemPrice;

/// Where characters, weapons, pets and wings are browsed, equipped and bought, and where a
/// two-player match starts. It draws no fighter: the previews follow the events that it posts.
class InventoryPanel : public PanelWith<InventoryPanelProperties>, private ListSource {
 public:
  Handle<ScrollList> myScroller;
  const Template* cellViewTemplate = nullptr;
  float cellViewSize = 0;
  int numberOfCellsPerRow = 1;
  Handle<Label> textCostGold;
  Handle<Label> textCostGem;
  Handle<Label> textCostVideo;
  Handle<Label> textName;
  /// Shown until the first item is chosen.
  Handle<Object> hint;
  /// Shown in place of the buy buttons.
  Handle<Object> tagOwned;
  Handle<Button> buttonBuyGold;
  Handle<Button> buttonBuyGem;
  Handle<Button> buttonBuyAds;
  Handle<Button> buttonHome;
  /// Hidden for two players.
  std::vector<Handle<Button>> buttonClose;
  Handle<Button> buttonPlayTwoPlayer;
  /// In the order of `TabInventory`.
  std::vector<Handle<Button>> buttonTab;
  const Sprite* buttonTabNormal = nullptr;
  const Sprite* buttonTabSelected = nullptr;
  /// A sibling of the tabs, drawn behind the selected one and over the others.
  Handle<Object> line;
  YARD_FIELDS(InventoryPanel, PanelScreen, myScroller, cellViewTemplate, cellViewSize,
              numberOfCellsPerRow, textCostGold, textCostGem, textCostVideo, textName, hint,
              tagOwned, buttonBuyGold, buttonBuyGem, buttonBuyAds, buttonHome, buttonClose,
              buttonPlayTwoPlayer, buttonTab, buttonTabNormal, buttonTabSelected, line)

  void Close() override;

 private:
  void OnCreate() override;
  void OnOpen() override;
  void OnFrame() override;

  int CellCount() const override { return RowsFor(data.size(), numberOfCellsPerRow); }
  float CellSize(int /*dataIndex*/) const override { return cellViewSize; }
  void FillCell(ScrollList& list, int dataIndex) override;

  void ClickTab(TabInventory tab);
  void RemoveTabSelected() const;
  void UpdateView();
  void CreateData(const ConfigItemPrice& configItem);
  void SetItemChoose(const ItemInventoryData& item);
  void PlayTwoPlayer();

  // Buying (InventoryPanelBuying.cpp)
  bool IsEnoughGold() const;
  bool IsEnoughGem() const;
  void UpdateStateButton() const;
  void BuyGold();
  void BuyGem();
  void BuyAds();
  void CountAd(const ItemInventoryData& item);
  void Pay(MoneyType money, int ItemInventoryData::*cost);
  void Unlock(const ItemInventoryData& item);

  TabInventory currentTabInventory = TabInventory::Hero;
  std::vector<ItemInventoryData> data;
  /// It outlasts a change of tab, which its selection mark does not.
  std::optional<ItemInventoryData> currentItemInventoryData;
  std::optional<int> markedId;
  /// How many items were owned when the locks and buttons were last drawn.
  size_t ownedCount = 0;
};

}  // namespace yard
