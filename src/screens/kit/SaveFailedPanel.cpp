#include "engine/content/ComponentType.h"
#include "engine/ui/screens/Screen.h"
#include "localization/Localization.h"
#include "screens/kit/LocalizeHelper.h"
#include "screens/kit/SaveFailure.h"

namespace yard {

/// Tells the player, over whatever is shown, that their progress cannot be saved. It takes no taps,
/// and goes by itself.
class SaveFailedPanel : public PanelScreen {
 public:
  /// Real seconds.
  float showSeconds = 0;
  Handle<LocalizeHelper> message;
  YARD_FIELDS(SaveFailedPanel, PanelScreen, showSeconds, message)

 private:
  void OnCreate() override {
    // A save that fails while the game starts is told before the player's language has been set.
    Localization::Current().cultureInfoChanged.emplace_back([label = message](Localization&) {
      if (LocalizeHelper* helper = label.Get()) helper->OnLocalize();
    });
  }

  void OnOpen() override {
    if (LocalizeHelper* helper = message.Get()) {
      helper->SetKey(SaveFailureKey(GetWorld().Get<Preferences>()));
    }
    hideAt = GetWorld().Time().realNow + showSeconds;
  }

  void OnFrame() override {
    if (IsShown() && GetWorld().Time().realNow >= hideAt) Close();
  }

  double hideAt = 0;
};

YARD_COMPONENT(SaveFailedPanel)

}  // namespace yard
