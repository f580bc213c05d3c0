/*
 * Shows the live balance of one currency and rewrites the label when that balance or the language
 * changes. ChangeNumber asks GameManager through Amount every time, so no copy of the balance is
 * kept here.
 */
#include "screens/home/UIResource.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "core/Helpers.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"

namespace yard {

YARD_COMPONENT(UIResource)

void UIResource::OnStart() {
  ChangeNumber();
  // A counter without a currency shows 0 and needs no icon or listeners.
  if (moneyType == MoneyType::None) return;
  iconMoney->sprite = spriteMoney.at(static_cast<size_t>(moneyType));
  const EventID change = moneyType == MoneyType::Gold ? EventID::ChangeGold : EventID::ChangeGem;
  RegisterListener(*this, change, [this] { ChangeNumber(); });
  // For the decimal separator.
  RegisterListener(*this, EventID::ChangeLanguage, [this] { ChangeNumber(); });
}

int64_t UIResource::Amount() const {
  switch (moneyType) {
    case MoneyType::None:
      return 0;
    case MoneyType::Gold:
      return GameManager::Instance().GetResourceGold();
    case MoneyType::Gem:
      return GameManager::Instance().GetResourceGem();
  }
  // Reached only by a number outside the enum.
  throw std::out_of_range(fmt::format("moneyType: {}", static_cast<int>(moneyType)));
}

void UIResource::ChangeNumber() const { textNumber->text = Helpers::ConvertKMT(Amount()); }

}  // namespace yard
