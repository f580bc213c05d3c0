#pragma once

namespace yard {

/// Brings the managers up in the current world without the loading screen, and leaves the
/// profile as a first start would.
void StartManagers();

}  // namespace yard
