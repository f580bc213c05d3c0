#include "core/GameManager.h"
#include "core/sound/AudioClipManager.h"
#include "engine/content/ComponentType.h"
#include "engine/platform/Preferences.h"
#include "localization/Localization.h"
#include "screens/kit/SaveFailure.h"
#include "screens/router/UIController.h"

namespace yard {

/// Begins a visit to the home scene: its screens and its music.
class HomeMain : public Component {
 public:
  YARD_FIELDS(HomeMain, Component)

 private:
  void OnStart() override {
    UIController& router = UIController::Instance();
    router.ShowHomePanel();
    AudioClipManager::Instance().StopSound(SoundName::Gameplay);
    AudioClipManager::Instance().PlaySound(SoundName::Menu);
    GameManager& manager = GameManager::Instance();
    if (manager.TakeDamagedSaveNotice()) {
      router.ShowRewardPopup({.message = Localized("save_damaged")});
      return;
    }
    // Tries again whatever could not be saved. A profile refused for its size never reached the
    // store, so only its own save can try it again.
    Preferences& store = GetWorld().Get<Preferences>();
    if (store.CurrentFailure() == Preferences::Failure::TooLong) {
      manager.SaveUserData();
    } else {
      store.Flush();
    }
    if (store.CurrentFailure()) {
      router.ShowRewardPopup({.message = Localized(SaveFailureKey(store))});
    }
  }
};

YARD_COMPONENT(HomeMain)

}  // namespace yard
