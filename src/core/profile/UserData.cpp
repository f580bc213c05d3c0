#include "core/profile/UserData.h"

#include <utility>

namespace yard {

const std::vector<BaseItem>* UserData::GetItemsByType(ItemType type) const {
  switch (type) {
    case ItemType::Character:
      return &heroes;
    case ItemType::Weapon:
      return &weapons;
    case ItemType::Pet:
      return &pets;
    case ItemType::Wing:
      return &wings;
    case ItemType::Money:
      return &resources;
    default:
      return nullptr;
  }
}

bool UserData::HasCreatedTimestamp() const {
  // A clock in the first second of 1970 stamps 0, as a save from before the first start holds; the
  // first start also makes the player's own rows, which such a save lacks.
  return createdTimestamp != 0 || rankCampaign || rankSurvival;
}

std::vector<BaseItem>* UserData::GetItemsByType(ItemType type) {
  return const_cast<std::vector<BaseItem>*>(std::as_const(*this).GetItemsByType(type));
}

}  // namespace yard
