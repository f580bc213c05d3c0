/*
 * Shows the stored sound and hand settings and lets the player change them, with a second page
 * that lists the languages. Each click writes through UserSettings and then redraws only the part
 * it changed from the stored value. The language buttons are built from the game manager's list in
 * OnStart, while OnEnable brings the rest up to date at each showing. From then on each language
 * button handles its own clicks.
 */
#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/screens/Screen.h"
#include "screens/settings/UIButtonLanguage.h"
#include "screens/settings/UserSettings.h"

namespace yard {

/// The home screen's settings: the sound, and a page each for the controls and the language.
class SettingsWindow : public WindowScreen {
  void OnCreate() override {
    buttonSound->AddListener([this] { ClickSound(); });
    buttonOneHand->AddListener([this] { ChooseHands(SettingHandPlay::OneHand); });
    buttonTwoHand->AddListener([this] { ChooseHands(SettingHandPlay::TwoHand); });
    buttonLocalize->AddListener([this] { ChangePanel(); });
  }

  void OnStart() override {
    CreateButtonLanguage();
    PostEvent(*this, EventID::ChangeSettingsHand);
  }

  // The pause window may have changed the settings since the last showing.
  void OnEnable() override {
    // Each showing starts on the controls page, even if the window was left on the languages.
    ShowPage(/*isLanguages=*/false);
    UpdateViewSound();
    UpdateViewSettingHand();
  }

  // The language panel's own switch serves as the record of the current page, so there is no
  // separate flag to keep in step.
  void ChangePanel() { ShowPage(!panelLocalize->IsSwitchedOn()); }

  // Sets all four objects from one flag, so exactly one page shows, together with the face that
  // leads to the other. With `isLanguages` true, panelLocalize and toControls are on, and
  // panelSettingHand and toLanguages are off.
  void ShowPage(bool isLanguages) {
    panelLocalize->SetActive(isLanguages);
    panelSettingHand->SetActive(!isLanguages);
    toLanguages->SetActive(!isLanguages);
    toControls->SetActive(isLanguages);
  }

  void ClickSound() {
    // Inverts the stored value rather than what the icon shows, so a change made elsewhere is
    // respected.
    UserSettings::SetSoundOn(!UserSettings::IsSoundOn());
    UpdateViewSound();
  }

  void ChooseHands(SettingHandPlay hands) {
    UserSettings::SetHands(*this, hands);
    UpdateViewSettingHand();
  }

  void UpdateViewSound() { sound->sprite = UserSettings::IsSoundOn() ? turnOnSound : turnOffSound; }

  // The overlays run opposite to the sprites: with OneHand stored, overlayTwoHand is on,
  // buttonOneHand has handOn and buttonTwoHand has handOff.
  void UpdateViewSettingHand() {
    const bool isOneHand = UserSettings::Hands() == SettingHandPlay::OneHand;
    overlayOneHand->SetActive(!isOneHand);
    overlayTwoHand->SetActive(isOneHand);
    buttonOneHand->GetImage().sprite = isOneHand ? handOn : handOff;
    buttonTwoHand->GetImage().sprite = isOneHand ? handOff : handOn;
  }

  void CreateButtonLanguage() {
    const std::vector<Language>& languages = GameManager::Instance().systemLanguages;
    if (languages.size() < buttonParent->Children().size()) return;
    for (const Language& language : languages) {
      Object& button = GetWorld().Instantiate(*buttonLanguageTemplate, buttonParent.Get());
      // The object is named after the enum value, while the label that Init fills shows the name
      // from the language list.
      button.name = EnumName(language.systemLanguage);
      button.Require<UIButtonLanguage>().Init(language.name, language.systemLanguage);
    }
  }

  Handle<Button> buttonSound;
  Handle<Button> buttonOneHand;
  Handle<Button> buttonTwoHand;
  Handle<Button> buttonLocalize;
  Handle<Image> sound;
  const Sprite* turnOnSound = nullptr;
  const Sprite* turnOffSound = nullptr;
  const Sprite* handOn = nullptr;
  const Sprite* handOff = nullptr;
  /// Each shades its button while the other is chosen.
  Handle<Object> overlayOneHand;
  Handle<Object> overlayTwoHand;
  Handle<Object> buttonParent;
  const Template* buttonLanguageTemplate = nullptr;
  Handle<Object> panelSettingHand;
  Handle<Object> panelLocalize;
  /// The two faces of `buttonLocalize`.
  Handle<Object> toLanguages;
  Handle<Object> toControls;
  YARD_FIELDS(SettingsWindow, WindowScreen, buttonSound, buttonOneHand, buttonTwoHand,
              buttonLocalize, sound, turnOnSound, turnOffSound, handOn, handOff, overlayOneHand,
              overlayTwoHand, buttonParent, buttonLanguageTemplate, panelSettingHand, panelLocalize,
              toLanguages, toControls)
};

YARD_COMPONENT(SettingsWindow)

}  // namespace yard
