#include <array>
#include <chrono>

#include "core/GameManager.h"
#include "core/time/TimeManager.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/screens/Screen.h"
#include "services/AdsManager.h"

namespace yard {

/// The backdrop of the home screen, which follows the hour of the server's time.
class HomePanel : public PanelScreen {
 public:
  Handle<Image> background;
  /// Morning, afternoon, and all other hours.
  std::array<const Sprite*, 3> sprites{};
  YARD_FIELDS(HomePanel, PanelScreen, background, sprites)

 private:
  void OnOpen() override { AdsManager::Instance().HideBanner(); }

  void OnEnable() override {
    using namespace std::chrono_literals;
    const CalendarTime now = GameManager::Instance().timeManager->currentTime;
    const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    const auto& [morning, afternoon, other] = sprites;
    background->sprite = other;
    if (sinceMidnight >= 7h && sinceMidnight < 12h) background->sprite = morning;
    if (sinceMidnight >= 13h && sinceMidnight < 18h) background->sprite = afternoon;
  }
};

YARD_COMPONENT(HomePanel)

}  // namespace yard
