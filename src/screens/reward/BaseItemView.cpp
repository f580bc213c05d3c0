/*
 * Fills one item tile. Money shows its amount and the picture of its currency; another item hides
 * the number and takes its tier and picture from its price row.
 */
#include "screens/reward/BaseItemView.h"

#include "core/GameManager.h"
#include "core/Helpers.h"
#include "engine/content/ComponentType.h"
#include "screens/kit/PriceRow.h"

namespace yard {

YARD_COMPONENT(BaseItemView)

void BaseItemView::SetData(const BaseItem& item) {
  const bool isMoney = item.itemType == ItemType::Money;
  textNumber->GetObject().SetActive(isMoney);
  if (isMoney) {
    textNumber->text = Helpers::ConvertKMT(item.number);
  } else {
    frame->SetTier(PriceRow(item).tier);
  }
  // Virtual, so a subclass can replace the picture and keep the rest.
  SetAvatar(item);
}

void BaseItemView::SetAvatar(const BaseItem& item) {
  // A currency is looked up by its id, and at() throws for an id without an entry.
  iconItem->sprite =
      item.itemType == ItemType::Money
          ? GameManager::Instance().configCurrencyIcon.currencyIcons.at(item.itemId).icon
          : PriceRow(item).avatar;
}

}  // namespace yard
