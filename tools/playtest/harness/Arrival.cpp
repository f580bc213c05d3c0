/*
 * Brings a session from a chosen profile to the home screen. The profile goes into the preferences
 * before the start, where the game finds it. ArriveHome stops as soon as the home scene is up;
 * StartAtHome goes on to close what the visit opened and waits for the screens to rest.
 */
#include "playtest/harness/Arrival.h"

#include "core/NameConstants.h"
#include "core/profile/ProfileText.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/screens/Screen.h"
#include "playtest/harness/Session.h"
#include "screens/router/UIController.h"

namespace yard {
namespace {

constexpr double kPatienceSeconds = 5;

}  // namespace

UserData ReturningProfile() {
  UserData profile;
  profile.isPlayTutorial = true;
  profile.countPlay = 1;
  return profile;
}

void StoreProfile(Session& session, const UserData& profile) {
  session.GetPreferences().SetString(NameConstants::UserData,
                                     WriteProfile(profile, session.platform.clock));
}

UserData SavedProfile(Session& session) {
  return ReadProfile(session.GetPreferences().GetString(NameConstants::UserData));
}

void ArriveHome(Session& session, const UserData& profile) {
  StoreProfile(session, profile);
  session.Start();
  if (!session.WaitUntil([&] { return session.GetWorld().SceneName() == "Home"; },
                         kPatienceSeconds)) {
    throw PlaytestFailure("the game did not reach the home screen");
  }
}

void StartAtHome(Session& session, const UserData& profile) {
  ArriveHome(session, profile);
  CloseWindows(session);
}

void CloseWindows(Session& session) {
  // ArriveHome returns the moment the scene is named Home, so this frame gives the visit a chance
  // to open its windows before they are closed.
  session.Frame();
  UIController::Instance().CloseAllWindow();
  SettleScreens(session);
}

void SettleScreens(Session& session) {
  const auto areAllStill = [&] {
    // Stays true when no screen is active. Any state but Open counts as moving, so a closing
    // screen holds up the wait until it is no longer active.
    bool areStill = true;
    session.GetWorld().ForEachActive<Screen>(
        [&](const Screen& screen) { areStill &= screen.GetState() == Screen::State::Open; });
    return areStill;
  };
  // Lets a change that was only just asked for begin; the test could otherwise pass on the state
  // before it.
  session.Frame();
  if (!session.WaitUntil(areAllStill, kPatienceSeconds)) {
    throw PlaytestFailure("a screen is still moving");
  }
}

}  // namespace yard
