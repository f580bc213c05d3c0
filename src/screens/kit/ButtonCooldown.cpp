/*
 * Counts a cooldown down by one per frame and shows the share left on the overlay.
 */
#include "screens/kit/ButtonCooldown.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(ButtonCooldown)

void ButtonCooldown::Click(float frames) {
  if (std::exchange(isCooldown, true)) return;
  countdown = timeCooldown = frames;
}

void ButtonCooldown::OnFrame() {
  if (!isCooldown) return;
  isCooldown = countdown > 0;
  overlay->GetObject().SetActive(isCooldown);
  // After Click(3) the fill goes 2/3, 1/3, 0, and the fourth frame hides the overlay.
  if (isCooldown) overlay->fillAmount = --countdown / timeCooldown;
}

}  // namespace yard
