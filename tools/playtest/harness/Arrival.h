#pragma once

#include "core/profile/UserData.h"

namespace yard {

class Session;

/// A profile past the tutorial, with no sale offer due. The first start fills in the rest.
UserData ReturningProfile();

/// Before the start: makes this the saved profile.
void StoreProfile(Session& session, const UserData& profile);

/// The profile as it was last saved.
UserData SavedProfile(Session& session);

/// Starts the game on the profile, and runs until it is on the home screen, with the windows
/// that a visit there opens.
void ArriveHome(Session& session, const UserData& profile);

/// Starts the game on the profile, and leaves it on the home screen with every window closed.
void StartAtHome(Session& session, const UserData& profile = ReturningProfile());

/// Closes the windows that a visit to the home screen has opened.
void CloseWindows(Session& session);

/// Runs until the screens that are coming or going have done so.
void SettleScreens(Session& session);

}  // namespace yard
