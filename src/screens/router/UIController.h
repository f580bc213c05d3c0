#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/SingletonMono.h"
#include "core/events/EndGameProperties.h"
#include "screens/inventory/InventoryPanelProperties.h"
#include "screens/ranking/RankingProperties.h"
#include "screens/reward/RewardPopupProperties.h"
#include "screens/reward/RewardTutorialWindowProperties.h"
#include "screens/router/ScreenIds.h"

namespace yard {

class ScreenFrame;
struct ConfigShop;
struct ItemConfig;
struct ScreenSettings;
struct StoryModeWindowProperties;

/// The router: the only code that opens windows and shows panels. It lives for the whole run.
class UIController : public SingletonMono<UIController> {
 public:
  const ScreenSettings* uiSettings = nullptr;
  YARD_FIELDS(UIController, Component, uiSettings)

  /// From the router's first frame on.
  ScreenFrame& Frame() const { return *uiFrame; }

  void ShowLoadingScreen() { Show(ScreenIds::LoadingScreenWindow); }
  void HideLoadingScreen() { Hide(ScreenIds::LoadingScreenWindow); }

  // Home

  /// Everything that a visit to the home screen shows, the windows that are due included.
  void ShowHomePanel();
  void HideHomePanel() { Hide(ScreenIds::HomePanel); }
  void ShowLeftHomePanel() { Show(ScreenIds::LeftHomePanel); }
  void HideLeftHomePanel() { Hide(ScreenIds::LeftHomePanel); }
  void ShowRightHomePanel() { Show(ScreenIds::RightHomePanel); }
  void HideRightHomePanel() { Hide(ScreenIds::RightHomePanel); }
  void ShowTopHomePanel() { Show(ScreenIds::TopHomePanel); }
  void HideTopHomePanel() { Hide(ScreenIds::TopHomePanel); }
  void ShowCharacterPanel() { Show(ScreenIds::CharacterPanel); }
  void HideCharacterPanel() { Hide(ScreenIds::CharacterPanel); }
  void ShowInventoryPanel(TabInventory tab, bool isTwoPlayer);
  void CloseInventoryPanel();
  void ShowSettingWindow() { Show(ScreenIds::SettingsWindow); }
  void ShowStoryModeWindow(const StoryModeWindowProperties& properties);
  void HideStoryModeWindow();
  void ShowRankingWindow(RankType tab);

  // A match

  /// Hides the home screen first.
  void ShowBattlePanel();
  void HideBattlePanel() { Hide(ScreenIds::BattlePanel); }
  /// With the fighters of the match record.
  void ShowVSPanel();
  void CloseVSPanel() { Hide(ScreenIds::VSPanel); }
  void ShowRegenHealthPanel() { Show(ScreenIds::RegenHealthPanel); }
  void ShowEndGameWindow(const EndGameProperties& properties);
  void HideEndGameWindow() { Hide(ScreenIds::EndGameWindow); }
  void ShowPauseWindow() { Show(ScreenIds::PauseWindow); }
  void ShowTutorialChooseControl() { Show(ScreenIds::TutorialChooseControlWindow); }
  void ShowReviveWindow() { Show(ScreenIds::ReviveWindow); }
  void ShowTryWeapon(const std::vector<ItemConfig>& weapons);

  // Shops and rewards

  void ShowShopWindow(ConfigShop& configShop);
  void ShowSaleWindow(ConfigShop& configShop);
  void ShowLuckySpin() { Show(ScreenIds::LuckySpinWindow); }
  void ShowRewardDailyLogin();
  void CloseRewardDailyLogin() { Hide(ScreenIds::DailyRewardWindow); }
  void ShowRewardProgressWindow();
  void ShowRewardPopup(const RewardPopupProperties& properties);
  void HideRewardPopup() { Hide(ScreenIds::RewardPopup); }
  void ShowRewardTutorialWindow(const RewardTutorialWindowProperties& properties);

  void CloseAllWindow();
  void CloseAllPanel();

  /// Runs `isConnect` if the network can be reached, and else tells the player that it cannot.
  void CheckInternet(const std::function<void()>& isConnect);

  /// In front of every screen. The router shows it itself when saving begins to fail.
  void ShowSaveFailedPanel() { Show(ScreenIds::SaveFailedPanel); }

 private:
  void OnStart() override;
  void OnFrame() override;

  void Show(std::string_view id);
  void Hide(std::string_view id);

  Handle<ScreenFrame> uiFrame;
  /// Of the store's failure spells, those that the player has been told of.
  int toldFailureSpells = 0;
};

}  // namespace yard
