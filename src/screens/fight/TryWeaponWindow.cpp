/*
 * Holds the fight still while weapons are offered. Opening stops the game clock and fills the
 * slots; a slot's TryWeapon event closes the window, and closing restarts the clock.
 */
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/screens/Screen.h"
#include "screens/fight/ItemWeaponTry.h"
#include "screens/fight/TryWeaponProperties.h"

namespace yard {

/// Stops the fight that is about to begin, to offer three weapons on loan.
class TryWeaponWindow : public WindowWith<TryWeaponProperties> {
 public:
  // Restarting the clock here covers each path that closes through this method, with or without a
  // weapon chosen.
  void Close() override {
    Time().scale = 1;
    WindowScreen::Close();
  }

 private:
  void OnCreate() override {
    RegisterListener(*this, EventID::TryWeapon, [this] { Close(); });
  }

  void OnOpen() override {
    Time().scale = 0;
    for (size_t i = 0; i < itemWeaponTries.size(); ++i) {
      // There must be a weapon for each slot, as `at` throws when the list is shorter. Surplus
      // weapons are not shown.
      itemWeaponTries[i]->SetData(Properties().itemConfigs.at(i));
    }
  }

  std::vector<Handle<ItemWeaponTry>> itemWeaponTries;
  YARD_FIELDS(TryWeaponWindow, WindowScreen, itemWeaponTries)
};

YARD_COMPONENT(TryWeaponWindow)

}  // namespace yard
