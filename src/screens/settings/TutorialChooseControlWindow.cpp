/*
 * Stops time on opening and asks for one of two control schemes. A choice is stored at once,
 * brings up its guide and the confirming button, and removes both options, so it can be made only
 * once per showing of the options. Time runs again when the confirming button closes the window.
 */
#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/screens/Screen.h"
#include "screens/settings/UserSettings.h"

namespace yard {

/// Holds the first fight until the player has chosen their controls and seen how those work.
class TutorialChooseControlWindow : public WindowScreen {
 public:
  void Close() override {
    WindowScreen::Close();
    Time().scale = 1;
  }

 private:
  void OnCreate() override {
    oneHand->AddListener([this] { Choose(SettingHandPlay::OneHand, *guideOneHand); });
    twoHand->AddListener([this] { Choose(SettingHandPlay::TwoHand, *guideTwoHand); });
    buttonGotIt->AddListener([this] { Close(); });
  }

  void OnOpen() override { Time().scale = 0; }

  void Choose(SettingHandPlay hands, Object& guide) {
    // Storing also posts the change event, so listeners hear of the choice before the guide
    // appears.
    UserSettings::SetHands(*this, hands);
    guide.SetActive(true);
    buttonGotIt->GetObject().SetActive(true);
    DisableButtonChoice();
  }

  void DisableButtonChoice() {
    // Switches off the parent of each button, which hides whatever else stands under that parent
    // too.
    for (const auto& choice : {oneHand, twoHand}) choice->GetObject().Parent()->SetActive(false);
  }

  Handle<Button> oneHand;
  Handle<Button> twoHand;
  Handle<Object> guideOneHand;
  Handle<Object> guideTwoHand;
  Handle<Button> buttonGotIt;
  YARD_FIELDS(TutorialChooseControlWindow, WindowScreen, oneHand, twoHand, guideOneHand,
              guideTwoHand, buttonGotIt)
};

YARD_COMPONENT(TutorialChooseControlWindow)

}  // namespace yard
