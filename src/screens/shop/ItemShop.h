#pragma once

#include "data/BaseItem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

/// One line of a pack's contents: the picture of its type, and its name or amount.
class ItemShop : public Component {
 public:
  Handle<Label> textNumber;
  Handle<Image> iconItem;
  const Sprite* iconWeapon = nullptr;
  const Sprite* iconHero = nullptr;
  const Sprite* iconGold = nullptr;
  const Sprite* iconGem = nullptr;
  const Sprite* iconWing = nullptr;
  const Sprite* iconPet = nullptr;
  YARD_FIELDS(ItemShop, Component, textNumber, iconItem, iconWeapon, iconHero, iconGold, iconGem,
              iconWing, iconPet)

  void SetData(const BaseItem& item) const;

 private:
  const Sprite* IconOf(const BaseItem& item) const;
};

}  // namespace yard
