/*
 * Freezes the game by setting the time scale to 0 on opening, and sets it back to 1 on every way
 * out through Close. The sound and hand buttons write through UserSettings, then UpdateView
 * rereads the stored values to pick each button's face, so the window keeps no copy of a setting.
 * Home also ends in Close, after asking for an interstitial and the home scene.
 */
#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/screens/Screen.h"
#include "screens/router/UIController.h"
#include "screens/settings/UserSettings.h"
#include "services/AdsManager.h"

namespace yard {

/// Stops the fight, and offers the sound and control settings and the way home.
class PauseWindow : public WindowScreen {
 public:
  void Close() override {
    // The scale becomes 1 whatever it was before OnOpen, as no earlier value is remembered.
    Time().scale = 1;
    WindowScreen::Close();
  }

 private:
  void OnCreate() override {
    buttonHome->AddListener([this] { Home(); });
    buttonResume->AddListener([this] { Close(); });
    turnOnSound->AddListener([this] { ChooseSound(true); });
    turnOffSound->AddListener([this] { ChooseSound(false); });
    buttonOneHand->AddListener([this] { ChooseHands(SettingHandPlay::OneHand); });
    buttonTwoHand->AddListener([this] { ChooseHands(SettingHandPlay::TwoHand); });
  }

  void OnOpen() override {
    UpdateView();
    Time().scale = 0;
  }

  void UpdateView() {
    // A stored value other than OneHand is drawn as the two-hand choice, so exactly one of the
    // pair looks selected.
    const bool isOneHand = UserSettings::Hands() == SettingHandPlay::OneHand;
    buttonOneHand->GetImage().sprite = isOneHand ? selected : nonSelected;
    buttonTwoHand->GetImage().sprite = isOneHand ? nonSelected : selected;
    const bool isSoundOn = UserSettings::IsSoundOn();
    turnOnSound->GetImage().sprite = isSoundOn ? selectedMusic : nonSelectedMusic;
    turnOffSound->GetImage().sprite = isSoundOn ? nonSelectedMusic : selectedMusic;
    // Decided again at each refresh: the hand choice is offered in every mode but two-player.
    panelHandSetting->SetActive(DataSceneManager::Instance().modePlay != ModePlay::TwoPlayer);
  }

  void ChooseSound(bool isOn) {
    UserSettings::SetSoundOn(isOn);
    UpdateView();
  }

  void ChooseHands(SettingHandPlay hands) {
    UserSettings::SetHands(*this, hands);
    UpdateView();
  }

  void Home() {
    AdsManager::Instance().ShowInterstitial();
    GameManager::Instance().LoadScene(SceneName::Home);
    // Needed here for its reset of the time scale, which OnOpen left at 0. The home panel is shown
    // last, so that CloseAllPanel cannot take it away again.
    Close();
    UIController::Instance().CloseAllPanel();
    UIController::Instance().ShowLeftHomePanel();
  }

  Handle<Button> turnOnSound;
  Handle<Button> turnOffSound;
  Handle<Button> buttonHome;
  Handle<Button> buttonResume;
  /// The faces of the control buttons, and of the sound buttons.
  const Sprite* selected = nullptr;
  const Sprite* nonSelected = nullptr;
  const Sprite* selectedMusic = nullptr;
  const Sprite* nonSelectedMusic = nullptr;
  Handle<Button> buttonOneHand;
  Handle<Button> buttonTwoHand;
  Handle<Object> panelHandSetting;
  YARD_FIELDS(PauseWindow, WindowScreen, turnOnSound, turnOffSound, buttonHome, buttonResume,
              selected, nonSelected, selectedMusic, nonSelectedMusic, buttonOneHand, buttonTwoHand,
              panelHandSetting)
};

YARD_COMPONENT(PauseWindow)

}  // namespace yard
