#include "playtest/monkey/WayHome.h"

#include <algorithm>

#include "engine/ui/controls/Button.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Session.h"
#include "playtest/monkey/Sights.h"

namespace yard {
namespace {

/// The tutorial cannot be left, so this is time enough to lose it by standing still.
constexpr int kMostLooks = 1200;
constexpr double kSecondsBetweenLooks = 0.25;

/// The buttons that lead homewards, the most direct first.
constexpr std::string_view kExits[] = {
    "Home",   "Close",    "CloseAd",      "NoThanks",     "Ok",           "Claim", "GotIt",
    "Choose", "Continue", "HealthOption", "ShieldOption", "AttackOption", "Pause"};

const Control* FindExit(const Session& session) {
  const std::vector<const Control*> controls = ControlsInReach(session);
  for (const std::string_view name : kExits) {
    const auto found = std::ranges::find_if(
        controls, [&](const Control* control) { return control->GetObject().name == name; });
    if (found != controls.end()) return *found;
  }
  return nullptr;
}

}  // namespace

void SteerHome(Session& session) {
  const Hands hands(session);
  for (int look = 0; look < kMostLooks; ++look) {
    if (IsAtHome(session)) return;
    const Control* exit = FindExit(session);
    if (exit && !hands.Obstacle(exit->GetObject())) hands.Tap(exit->GetObject());
    session.Wait(kSecondsBetweenLooks);
  }
  throw PlaytestFailure("there is no way back to the home screen");
}

}  // namespace yard
