#pragma once

#include "data/tables/ConfigItemPrice.h"
#include "engine/scene/Component.h"

namespace yard {

class Button;
class Image;
class Label;

/// One weapon of the try-weapon offer. A watched ad lends it; it is never granted.
class ItemWeaponTry : public Component {
 public:
  void SetData(const ItemConfig& weapon);

 private:
  void OnCreate() override;
  void Try();

  Handle<Image> iconWeapon;
  Handle<Label> textName;
  Handle<Button> buttonTry;
  YARD_FIELDS(ItemWeaponTry, Component, iconWeapon, textName, buttonTry)

  ItemConfig data;
};

}  // namespace yard
