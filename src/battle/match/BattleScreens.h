#pragma once

namespace yard {

/// The screens that a fight asks for. The application hands in the router.
class BattleScreens {
 public:
  virtual ~BattleScreens() = default;

  virtual void ShowBattlePanel() = 0;
  virtual void ShowVSPanel() = 0;
  virtual void CloseVSPanel() = 0;
  virtual void ShowReviveWindow() = 0;
  virtual void ShowRegenHealthPanel() = 0;
};

}  // namespace yard
