/*
 * Shows one weapon on offer and, once the ad callback runs, announces its id for others to act on.
 */
#include "screens/fight/ItemWeaponTry.h"

#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "screens/kit/WatchAd.h"

namespace yard {

YARD_COMPONENT(ItemWeaponTry)

void ItemWeaponTry::OnCreate() {
  buttonTry->AddListener([this] { Try(); });
}

void ItemWeaponTry::SetData(const ItemConfig& weapon) {
  // A copy, so the id is still at hand when the ad ends.
  data = weapon;
  textName->text = weapon.name;
  iconWeapon->sprite = weapon.avatar;
}

void ItemWeaponTry::Try() {
  WatchAd(RewardFor::WatchAdsTryWeapon, [this] {
    // The offer stops the clock, so it is set going again before listeners hear of the choice.
    Time().scale = 1;
    PostEvent(*this, EventID::TryWeapon, data.id);
  });
}

}  // namespace yard
