#pragma once

#include "core/Upcalls.h"
#include "screens/router/UIController.h"

namespace yard {

/// Passes what the lower layers ask to have shown on to the router.
class ScreenRequests final : public TryWeaponOffer {
 public:
  void ShowTryWeapon(const std::vector<ItemConfig>& weapons) override {
    Router().ShowTryWeapon(weapons);
  }

 private:
  static UIController& Router() { return UIController::Instance(); }
};

}  // namespace yard
