/*
 * Adds up real frame time until it reaches seconds, keeps the countdown display in step, and
 * passes the result to onClosed when a close button is pressed.
 */
#include "services/ads/FullScreenAd.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

YARD_COMPONENT(FullScreenAd)

void FullScreenAd::OnCreate() {
  for (const Handle<Button>& button : closeButtons) {
    button->AddListener([this] {
      // Emptying onClosed before the call makes a second press, on this or another button, do
      // nothing.
      if (const auto report = std::exchange(onClosed, nullptr)) report(IsWatched());
    });
  }
  ShowProgress();
}

void FullScreenAd::OnFrame() {
  elapsed = std::min(elapsed + Time().realFrameTime, seconds);
  ShowProgress();
}

void FullScreenAd::ShowProgress() const {
  running->SetActive(!IsWatched());
  finished->SetActive(IsWatched());
  bar->fillAmount = elapsed / seconds;
  // Rounded up: with 3.8 seconds left it shows 4, and 0 appears only once the countdown is over.
  secondsLeft->text = fmt::format("{:.0f}", std::ceil(seconds - elapsed));
}

void FullScreenAd::CheckContent() const {
  if (!running || !finished || !bar || !secondsLeft || closeButtons.empty() || seconds <= 0) {
    throw ContentError("needs a countdown and a way to close it");
  }
}

}  // namespace yard
