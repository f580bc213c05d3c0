/*
 * Counts a wait down in a label. Follow ties the display to an end time in the profile and must
 * come before Start, which moves that end to now plus the length. OnFrame then recounts until
 * nothing is left.
 */
#include "screens/reward/CooldownDisplay.h"

#include <algorithm>

#include "core/Extensions.h"
#include "core/GameManager.h"
#include "core/time/TimeManager.h"
#include "engine/content/ComponentType.h"

namespace yard {
namespace {

constexpr int kSecondsInDay = 24 * 60 * 60;

CalendarTime Now() { return GameManager::Instance().timeManager->RunningTime(); }

}  // namespace

YARD_COMPONENT(CooldownDisplay)

void CooldownDisplay::Follow(TimeInGame& profileEnd, int seconds) {
  end = &profileEnd;
  length = std::chrono::seconds(seconds);
  Count();
}

void CooldownDisplay::Start() {
  end->SetTime(Now() + length);
  Count();
}

void CooldownDisplay::OnFrame() {
  if (!IsCooling()) return;
  Count();
  // IsCooling was true above, so this fires on the frame that reaches 0 and not again until
  // another wait runs.
  if (!IsCooling() && onFinished) onFinished();
}

void CooldownDisplay::Count() {
  std::chrono::seconds left{0};
  // Year 0 stands for no wait.
  if (end->Year != 0) {
    // An end stamped by a clock that was ahead costs one whole wait at most.
    const CalendarTime now = Now();
    if (end->DateTime() > now + length) end->SetTime(now + length);
    // Rounded up, so 0.2 seconds still count as 1; an end in the past gives 0.
    left = std::max(left, std::chrono::ceil<std::chrono::seconds>(end->DateTime() - now));
  }
  if (left.count() == secondsLeft) return;
  secondsLeft = static_cast<int>(left.count());
  text->text =
      fmt::format("<color=#9bff00>{}</color>", Extensions::FormatTime(secondsLeft % kSecondsInDay));
}

}  // namespace yard
