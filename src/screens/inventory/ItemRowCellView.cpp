/*
 * Draws one item and reports taps on it. The lock and the mark follow events: RemoveItemSelected
 * hides the mark, and BuyItem redraws the tile whose item was bought.
 */
#include "screens/inventory/ItemRowCellView.h"

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "screens/inventory/Loadout.h"

namespace yard {

YARD_COMPONENT(ItemRowCellView)

void ItemRowCellView::OnCreate() {
  RegisterListener(*this, EventID::RemoveItemSelected,
                   [this] { selected->GetObject().SetActive(false); });
  RegisterListener(*this, EventID::BuyItem, [this](const ItemInventoryData& item) {
    // Compared when the event arrives, since SetData can give the tile another item.
    if (item.type == data.type && item.id == data.id) UpdateView();
  });
  buttonItem->AddListener([this] { Selected(); });
}

void ItemRowCellView::SetData(const ItemInventoryData& item, bool isMarked) {
  data = item;
  GetObject().name = std::string(EnumName(item.type)) + std::to_string(item.id);
  GetObject().SetActive(true);
  selected->GetObject().SetActive(isMarked);
  UpdateView();
}

void ItemRowCellView::UpdateView() const {
  frame->SetTier(data.tier);
  iconLock->SetActive(!GameManager::Instance().IsOwnerItem(data.type, data.id));
  iconItem->sprite = data.avatar;
}

void ItemRowCellView::Selected() {
  // This clears the old mark, on this tile too, so it must come before the new one is shown.
  PostEvent(*this, EventID::RemoveItemSelected);
  selected->GetObject().SetActive(true);
  PostEvent(*this, EventID::ChooseItem, data);
  SetSelectedItem(data);
}

}  // namespace yard
