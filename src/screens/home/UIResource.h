#pragma once

#include <functional>
#include <vector>

#include "data/BaseItem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

/// Shows how much of one currency the player has.
class UIResource : public Component {
 public:
  MoneyType moneyType = MoneyType::None;
  Handle<Label> textNumber;
  Handle<Image> iconMoney;
  Handle<Button> buttonClick;
  /// By `MoneyType`.
  std::vector<const Sprite*> spriteMoney;
  YARD_FIELDS(UIResource, Component, moneyType, textNumber, iconMoney, buttonClick, spriteMoney)

  /// 0 for no currency.
  int64_t Amount() const;
  void ChangeNumber() const;
  void SetActionClick(std::function<void()> action) const {
    buttonClick->AddListener(std::move(action));
  }

 private:
  void OnStart() override;
};

}  // namespace yard
