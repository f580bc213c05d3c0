#pragma once

#include "battle/match/BattleScreens.h"
#include "core/Upcalls.h"
#include "screens/router/UIController.h"

namespace yard {

/// Passes what the lower layers ask to have shown on to the router.
class ScreenRequests final : public TryWeaponOffer, public BattleScreens {
 public:
  void ShowTryWeapon(const std::vector<ItemConfig>& weapons) override {
    Router().ShowTryWeapon(weapons);
  }
  void ShowBattlePanel() override { Router().ShowBattlePanel(); }
  void ShowVSPanel() override { Router().ShowVSPanel(); }
  void CloseVSPanel() override { Router().CloseVSPanel(); }
  void ShowReviveWindow() override { Router().ShowReviveWindow(); }
  void ShowRegenHealthPanel() override { Router().ShowRegenHealthPanel(); }

 private:
  static UIController& Router() { return UIController::Instance(); }
};

}  // namespace yard
