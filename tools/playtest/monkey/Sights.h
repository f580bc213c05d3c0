#pragma once

#include <string>
#include <vector>

// What a player sees of a session's game.

namespace yard {

class Control;
class Session;

/// The ids of the screens that are up, coming or going, from the back to the front.
std::vector<std::string> ScreensInView(const Session& session);

/// Every control that a tap on its middle would work now.
std::vector<const Control*> ControlsInReach(const Session& session);

/// All of the home screen is there, with time running and nothing over it.
bool IsAtHome(const Session& session);

/// A window, an ad or the choice between survival rounds is up.
bool AwaitsAnswer(const Session& session);

/// A round is running, with nothing between the player and the stick.
bool IsFighting(const Session& session);

}  // namespace yard
