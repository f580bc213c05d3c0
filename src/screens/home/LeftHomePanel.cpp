/*
 * Connects the home screen's side buttons to the windows they open, all through the shared router.
 * The bindings are made once, on creation, and hold no state of the panel.
 */
#include "core/GameManager.h"
#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/screens/Screen.h"
#include "screens/router/UIController.h"

namespace yard {

/// The home screen's buttons for everything but playing.
class LeftHomePanel : public PanelScreen {
 public:
  Handle<Button> buttonPet;
  Handle<Button> buttonWing;
  Handle<Button> buttonHero;
  Handle<Button> buttonWeapon;
  Handle<Button> buttonSelectCharacter;
  Handle<Button> buttonSettings;
  Handle<Button> buttonDailyReward;
  Handle<Button> buttonLuckySpin;
  Handle<Button> buttonShop;
  Handle<Button> buttonRanking;
  Handle<Button> buttonSale;
  YARD_FIELDS(LeftHomePanel, PanelScreen, buttonPet, buttonWing, buttonHero, buttonWeapon,
              buttonSelectCharacter, buttonSettings, buttonDailyReward, buttonLuckySpin, buttonShop,
              buttonRanking, buttonSale)

 private:
  static UIController& Router() { return UIController::Instance(); }

  // The tab is captured by value, as the listener outlives this call. The false sets these visits
  // apart from the two-player fighter choice, which opens the same panel with true.
  static void BindToInventory(Button& button, TabInventory tab) {
    button.AddListener([tab] { Router().ShowInventoryPanel(tab, false); });
  }

  void OnCreate() override {
    BindToInventory(*buttonPet, TabInventory::Pet);
    BindToInventory(*buttonWing, TabInventory::Wing);
    BindToInventory(*buttonHero, TabInventory::Hero);
    BindToInventory(*buttonWeapon, TabInventory::Weapon);
    // A second way to the hero tab, the same as the hero button's.
    BindToInventory(*buttonSelectCharacter, TabInventory::Hero);
    buttonSettings->AddListener([] { Router().ShowSettingWindow(); });
    buttonDailyReward->AddListener([] { Router().ShowRewardDailyLogin(); });
    buttonLuckySpin->AddListener([] { Router().ShowLuckySpin(); });
    // The shop's table is fetched at the press, not when the button is bound.
    buttonShop->AddListener([] { Router().ShowShopWindow(GameManager::Instance().configShop); });
    buttonRanking->AddListener(
        [] { Router().CheckInternet([] { Router().ShowRankingWindow(RankType::Global); }); });
    buttonSale->AddListener(
        [] { Router().ShowSaleWindow(GameManager::Instance().configSaleOffer); });
  }
};

YARD_COMPONENT(LeftHomePanel)

}  // namespace yard
