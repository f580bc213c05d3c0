#include "data/ConfigTables.h"

namespace yard {

const ConfigItemPrice* ConfigTables::PriceTable(ItemType type) const {
  switch (type) {
    case ItemType::Character:
      return &configCharacterPrice;
    case ItemType::Weapon:
      return &configWeaponPrice;
    case ItemType::Pet:
      return &configPetPrice;
    case ItemType::Wing:
      return &configWingPrice;
    default:
      return nullptr;
  }
}

}  // namespace yard
