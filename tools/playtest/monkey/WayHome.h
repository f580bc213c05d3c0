#pragma once

namespace yard {

class Session;

/// Taps its way back to the home screen, as a player who has had enough would. Throws a
/// PlaytestFailure when there is no way.
void SteerHome(Session& session);

}  // namespace yard
