/*
 * Runs the inventory: a tab picks a price table, its rows become the panel's data, and the
 * scroller asks for them row by row through FillCell. A tapped tile comes back as the event
 * ChooseItem, which sets the current item, redraws the buy buttons and posts the preview. Opening
 * goes through ClickTab, so the list is rebuilt each time. Closing returns editing to player one
 * and restores the saved look, and a two-player start closes the panel first.
 */
#include "screens/inventory/InventoryPanel.h"

#include <algorithm>
#include <stdexcept>

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/TableDraws.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "screens/fight/MatchStart.h"
#include "screens/inventory/ItemCellView.h"
#include "screens/inventory/Loadout.h"
#include "screens/router/UIController.h"
#include "services/AnalyticsManager.h"

namespace yard {
namespace {

// Later siblings are drawn over earlier ones, so the object takes the last index: 4 among five
// children.
void BringToFront(Object& object) {
  object.SetSiblingIndex(static_cast<int>(object.Parent()->Children().size()) - 1);
}

size_t CountOwned(const UserData& profile) {
  return profile.heroes.size() + profile.weapons.size() + profile.pets.size() +
         profile.wings.size();
}

}  // namespace

YARD_COMPONENT(InventoryPanel)

void InventoryPanel::OnCreate() {
  myScroller->SetSource(*this);
  RegisterListener(*this, EventID::ChooseItem,
                   [this](const ItemInventoryData& item) { SetItemChoose(item); });
  RegisterListener(*this, EventID::RemoveItemSelected, [this] { markedId.reset(); });
  RegisterListener(*this, EventID::ChangeGold, [this] { UpdateStateButton(); });
  RegisterListener(*this, EventID::ChangeGem, [this] { UpdateStateButton(); });

  buttonBuyGold->AddListener([this] { BuyGold(); });
  buttonBuyGem->AddListener([this] { BuyGem(); });
  buttonBuyAds->AddListener([this] { BuyAds(); });
  buttonHome->AddListener([this] { Close(); });
  for (const Handle<Button>& button : buttonClose) button->AddListener([this] { Close(); });
  for (size_t tab = 0; tab < buttonTab.size(); ++tab) {
    buttonTab[tab]->AddListener([this, tab] { ClickTab(static_cast<TabInventory>(tab)); });
  }
  buttonPlayTwoPlayer->AddListener([this] { PlayTwoPlayer(); });
}

void InventoryPanel::OnOpen() {
  const bool isTwoPlayer = Properties().isTwoPlayer;
  ClickTab(Properties().tab);
  buttonPlayTwoPlayer->GetObject().SetActive(isTwoPlayer);
  for (const Handle<Button>& button : buttonClose) button->GetObject().SetActive(!isTwoPlayer);
}

// The shop and the rewards grant items unannounced, even over the open inventory. Such an item must
// lose its lock, and must not be sold again.
void InventoryPanel::OnFrame() {
  const size_t count = CountOwned(GameManager::Instance().userData);
  // Only the total is compared, and it is stored in the same step, so a change redraws once. The
  // scrolled fraction is handed back so that the list stays where the player left it.
  if (std::exchange(ownedCount, count) == count) return;
  myScroller->Reload(myScroller->ScrolledFraction());
  UpdateStateButton();
}

void InventoryPanel::FillCell(ScrollList& list, int dataIndex) {
  // With four cells per row, list row 2 starts at item 8.
  list.TakeCell<ItemCellView>(*cellViewTemplate)
      .SetData(data, dataIndex * numberOfCellsPerRow, markedId);
}

void InventoryPanel::ClickTab(TabInventory tab) {
  // A tab without a button throws here, before anything has been changed.
  const Button& button = *buttonTab.at(static_cast<size_t>(tab));
  RemoveTabSelected();
  button.GetImage().sprite = buttonTabSelected;
  // The line moves to the front first and the button then passes it, which leaves the line just
  // behind the selected tab.
  BringToFront(*line);
  BringToFront(button.GetObject());
  currentTabInventory = tab;
  UpdateView();
}

void InventoryPanel::RemoveTabSelected() const {
  for (const Handle<Button>& button : buttonTab) button->GetImage().sprite = buttonTabNormal;
}

void InventoryPanel::UpdateView() {
  const auto type = static_cast<ItemType>(currentTabInventory);
  const ConfigItemPrice* table = GameManager::Instance().PriceTable(type);
  if (!table) throw std::out_of_range("tab: the inventory has no such tab");
  CreateData(*table);
  // The event clears markedId, so it has to come before Reload, after which FillCell hands that id
  // to the cells.
  PostEvent(*this, EventID::RemoveItemSelected);
  myScroller->Reload();
}

void InventoryPanel::CreateData(const ConfigItemPrice& configItem) {
  std::vector<ItemConfig> rows = ShownItems(configItem);
  // Owned items move to the front and both groups keep their order: ids 1, 2, 3, 4 with 2 and 4
  // owned become 2, 4, 1, 3.
  std::stable_partition(rows.begin(), rows.end(), [&](const ItemConfig& row) {
    return GameManager::Instance().IsOwnerItem(configItem.type, row.id);
  });
  data.clear();
  for (const ItemConfig& row : rows) {
    data.push_back({.id = row.id,
                    .name = row.name,
                    .type = configItem.type,
                    .costGold = row.costGold,
                    .costGem = row.costGem,
                    .numberVideos = row.numberVideos,
                    .tier = row.tier,
                    .avatar = row.avatar});
  }
}

void InventoryPanel::SetItemChoose(const ItemInventoryData& item) {
  currentItemInventoryData = item;
  markedId = item.id;
  hint->SetActive(false);
  textName->GetObject().SetActive(true);
  textName->text = item.name;
  UpdateStateButton();
  PreviewItem(*this, item.type, item.id);
}

void InventoryPanel::Close() {
  UIController& router = UIController::Instance();
  if (Properties().isTwoPlayer) {
    PostEvent(*this, EventID::CloseTwoPlayer);
    router.ShowLeftHomePanel();
  }
  // Player one is selected before the previews are posted, since they go to the player being
  // edited.
  GameManager::Instance().playerSelectedId = 1;
  PreviewSavedLoadout(*this);
  router.CloseInventoryPanel();
}

void InventoryPanel::PlayTwoPlayer() {
  Close();
  AnalyticsManager::Instance().LogPlayTwoPlayer();

  DataSceneManager& match = BeginMatch(ModePlay::TwoPlayer);
  match.SetEnemyTwoPlayer();
  StartFight();
}

}  // namespace yard
