#pragma once

#include <string>

namespace yard {

/// Tells a player who may have started the game from the desktop, with no terminal to read, why it
/// stopped, and waits for them to close the box. Where there is no display, as in a test or on a
/// server, it does nothing, so that nothing waits for a box that nobody can see.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace yard
