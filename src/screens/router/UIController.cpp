/*
 * Routes requests for screens to one ScreenFrame, passing properties where a screen takes them.
 * OnStart creates that frame, so no screen can be shown or hidden before it has run. Some calls
 * also swap neighbouring panels, and these come in pairs that must be used together, or a panel
 * stays hidden. Two screens open without a direct request: the end window on the EndGame event,
 * and the notice of failed saves from OnFrame.
 */
#include "screens/router/UIController.h"

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "core/Helpers.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Interface.h"
#include "engine/ui/screens/ScreenFrame.h"
#include "localization/Localization.h"
#include "screens/daily/DailyRewardProperties.h"
#include "screens/fight/TryWeaponProperties.h"
#include "screens/fight/VSPanelProperties.h"
#include "screens/progress/RewardProgressProperties.h"
#include "screens/shop/ShopProperties.h"
#include "screens/story/StoryModeWindowProperties.h"

namespace yard {
namespace {

constexpr int kMatchesPerSaleOffer = 3;

}  // namespace

YARD_COMPONENT(UIController)

void UIController::OnStart() {
  RegisterListener(*this, EventID::EndGame,
                   [this](const EndGameProperties& properties) { ShowEndGameWindow(properties); });
  // Captures the world and not the router, and keeps the interface's language folder in step with
  // later changes of culture.
  Localization::Current().cultureInfoChanged.emplace_back(
      [&world = GetWorld()](Localization& texts) {
        world.Use<Interface>().language = texts.LocalCultureInfo().FolderName();
      });
  // Must come before the loading screen, which is shown through this frame.
  uiFrame = ScreenFrame::Create(*uiSettings, GetObject());
  ShowLoadingScreen();
  // Lets the router outlive the scene that it started in.
  GetObject().KeepAcrossScenes();
}

void UIController::OnFrame() {
  const int spells = GetWorld().Get<Preferences>().FailureSpells();
  // The count is compared with the one last told, so a spell of failures brings the panel up once
  // and not on each frame.
  if (spells == toldFailureSpells) return;
  toldFailureSpells = spells;
  ShowSaveFailedPanel();
}

void UIController::Show(std::string_view id) { uiFrame->Show(id); }

void UIController::Hide(std::string_view id) { uiFrame->Hide(id); }

void UIController::ShowHomePanel() {
  // Reverses ShowBattlePanel, which hides the panels shown here.
  HideBattlePanel();
  ShowRightHomePanel();
  ShowTopHomePanel();
  ShowCharacterPanel();
  ShowLeftHomePanel();

  GameManager& manager = GameManager::Instance();
  UserData& profile = manager.userData;
  if (!profile.isPlayTutorial) {
    ShowRewardTutorialWindow({manager.configRewardTutorial.item});
    // Set and saved at once, so that the next visit goes to the sale check and not to the gift
    // again.
    profile.isPlayTutorial = true;
    manager.SaveUserData();
  } else if (profile.countPlay % kMatchesPerSaleOffer == 0) {
    // Reached when the count divides evenly: 3, 6 and 9 open the offer, 4 and 5 do not. A count of
    // 0 does too, once the tutorial flag is set.
    ShowSaleWindow(manager.configSaleOffer);
  }
  // Separate from the choice above, so the daily reward can open on the same visit as the gift or
  // the sale.
  if (manager.CanClaimRewardLogin()) ShowRewardDailyLogin();
  Show(ScreenIds::HomePanel);
}

void UIController::ShowInventoryPanel(TabInventory tab, bool isTwoPlayer) {
  // CloseInventoryPanel brings this panel back; a plain Hide of the inventory would leave it
  // hidden.
  HideRightHomePanel();
  uiFrame->Show(ScreenIds::InventoryPanel, InventoryPanelProperties{tab, isTwoPlayer});
}

void UIController::CloseInventoryPanel() {
  ShowRightHomePanel();
  Hide(ScreenIds::InventoryPanel);
}

void UIController::ShowStoryModeWindow(const StoryModeWindowProperties& properties) {
  // Paired with HideStoryModeWindow, which shows the top panel again.
  HideTopHomePanel();
  uiFrame->Show(ScreenIds::StoryModeWindow, properties);
}

void UIController::HideStoryModeWindow() {
  ShowTopHomePanel();
  Hide(ScreenIds::StoryModeWindow);
}

void UIController::ShowRankingWindow(RankType tab) {
  uiFrame->Show(ScreenIds::RankingWindow, RankingProperties{tab});
}

void UIController::ShowBattlePanel() {
  HideRightHomePanel();
  HideTopHomePanel();
  HideLeftHomePanel();
  HideHomePanel();
  HideCharacterPanel();
  Show(ScreenIds::BattlePanel);
}

void UIController::ShowVSPanel() {
  const DataSceneManager& match = DataSceneManager::Instance();
  // Reads the match record at the moment of the call, so the fighters, their names and the mode
  // must be set before.
  uiFrame->Show(ScreenIds::VSPanel, VSPanelProperties(match.playerId, match.enemyId, match.modePlay,
                                                      match.namePlayer, match.nameEnemy));
}

void UIController::ShowEndGameWindow(const EndGameProperties& properties) {
  uiFrame->Show(ScreenIds::EndGameWindow, properties);
}

void UIController::ShowTryWeapon(const std::vector<ItemConfig>& weapons) {
  uiFrame->Show(ScreenIds::TryWeaponWindow, TryWeaponProperties{weapons});
}

void UIController::ShowShopWindow(ConfigShop& configShop) {
  // Passes a pointer, so the caller's config must outlive the window's use of it.
  uiFrame->Show(ScreenIds::ShopWindow, ShopProperties{&configShop});
}

void UIController::ShowSaleWindow(ConfigShop& configShop) {
  // Takes the same properties as the shop, so the config is again referred to and not copied.
  uiFrame->Show(ScreenIds::SaleOfferWindow, ShopProperties{&configShop});
}

void UIController::ShowRewardDailyLogin() {
  // Points into the game manager's own config, as the progress window below does.
  uiFrame->Show(ScreenIds::DailyRewardWindow,
                DailyRewardProperties{&GameManager::Instance().configDailyReward});
}

void UIController::ShowRewardProgressWindow() {
  uiFrame->Show(ScreenIds::RewardProgressWindow,
                RewardProgressProperties{&GameManager::Instance().configRewardProgress});
}

void UIController::ShowRewardPopup(const RewardPopupProperties& properties) {
  uiFrame->Show(ScreenIds::RewardPopup, properties);
}

void UIController::ShowRewardTutorialWindow(const RewardTutorialWindowProperties& properties) {
  uiFrame->Show(ScreenIds::RewardTutorialWindow, properties);
}

void UIController::CloseAllWindow() { uiFrame->CloseAllWindows(); }

void UIController::CloseAllPanel() { uiFrame->HideAllPanels(); }

void UIController::CheckInternet(const std::function<void()>& isConnect) {
  // Without a network the callback is dropped, not kept for later, and the popup opens with a
  // message and no items. With one, an empty callback is skipped.
  if (Helpers::IsNoneConnectInternet()) {
    ShowRewardPopup({.message = Localized("no_internet_connect")});
  } else if (isConnect) {
    isConnect();
  }
}

}  // namespace yard
