/*
 * Fills one contents line from an item, choosing the icon by type and the text by whether it is
 * money.
 */
#include "screens/shop/ItemShop.h"

#include <stdexcept>

#include "core/Helpers.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "screens/kit/PriceRow.h"

namespace yard {

YARD_COMPONENT(ItemShop)

void ItemShop::SetData(const BaseItem& item) const {
  iconItem->sprite = IconOf(item);
  // Only money shows its amount; any other item shows the name from its price row, and its number
  // does not appear.
  textNumber->text =
      item.itemType == ItemType::Money ? Helpers::ConvertKMT(item.number) : PriceRow(item).name;
}

const Sprite* ItemShop::IconOf(const BaseItem& item) const {
  switch (item.itemType) {
    case ItemType::Character:
      return iconHero;
    case ItemType::Weapon:
      return iconWeapon;
    case ItemType::Pet:
      return iconPet;
    case ItemType::Wing:
      return iconWing;
    case ItemType::Money:
      // Any money that is not gold gets the gem icon.
      return static_cast<MoneyType>(item.itemId) == MoneyType::Gold ? iconGold : iconGem;
    default:
      throw std::out_of_range("item: a pack cannot list this type");
  }
}

}  // namespace yard
