#include "screens/reward/BaseItemView.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "core/Helpers.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"

namespace yard {

YARD_COMPONENT(BaseItemView)

void BaseItemView::SetData(const BaseItem& item) {
  const bool isMoney = item.itemType == ItemType::Money;
  textNumber->GetObject().SetActive(isMoney);
  if (isMoney) {
    textNumber->text = Helpers::ConvertKMT(item.number);
  } else {
    itemConfig = GetItemConfig(item.itemType, item.itemId);
    if (!itemConfig) throw ContentError("there is no {} {}", EnumName(item.itemType), item.itemId);
    frame->sprite = tier.at(itemConfig->tier);
  }
  SetAvatar(item);
}

void BaseItemView::SetAvatar(const BaseItem& item) {
  if (item.itemType == ItemType::Money) {
    iconItem->sprite =
        GameManager::Instance().configCurrencyIcon.currencyIcons.at(item.itemId).icon;
  } else if (itemConfig) {
    iconItem->sprite = itemConfig->avatar;
  }
}

const ItemConfig* BaseItemView::GetItemConfig(ItemType type, int itemId) {
  const ConfigItemPrice* table = GameManager::Instance().PriceTable(type);
  if (!table) throw std::out_of_range(fmt::format("type: {}", static_cast<int>(type)));
  return table->Find(itemId);
}

}  // namespace yard
