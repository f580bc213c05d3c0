/*
 * Flies coins to the gold or gem counter when AnimateCoin or AnimateGem arrives, and opens a
 * window when a counter is tapped. Pay launches the flight and a routine next to it, which
 * rewrites the animation's running count every frame until the flight ends and then shows the real
 * balance.
 */
#include "screens/home/TopHomePanel.h"

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/content/ComponentType.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

constexpr int kCoinsPerPayment = 10;

/// The grant that follows the event writes the new balance at once, which would give the count
/// away.
Routine HoldCounter(Handle<AnimateGold> animation, Handle<UIResource> counter) {
  while (animation->IsFlying()) {
    animation->SetCoins(animation->Coins());
    co_await NextFrame();
  }
  counter->ChangeNumber();
}

// The amount is read while the event is handled, before the grant, so it is still the old balance.
void Pay(AnimateGold& animation, UIResource& counter, const Object& target, int64_t number) {
  animation.AddCoins(kCoinsPerPayment, target.Position(), static_cast<int>(number),
                     counter.Amount());
  animation.StartRoutine(HoldCounter(animation, counter));
}

}  // namespace

YARD_COMPONENT(TopHomePanel)

void TopHomePanel::OnCreate() {
  RegisterListener(*this, EventID::AnimateCoin,
                   [this](int64_t number) { Pay(*animateGold, *gold, *targetGold, number); });
  RegisterListener(*this, EventID::AnimateGem,
                   [this](int64_t number) { Pay(*animateGem, *gem, *targetGem, number); });
  gold->SetActionClick([] { UIController::Instance().ShowRewardProgressWindow(); });
  gem->SetActionClick(
      [] { UIController::Instance().ShowShopWindow(GameManager::Instance().configShop); });
}

}  // namespace yard
