/*
 * Runs two start-up steps, managers first, then the new profile.
 */
#include "playtest/harness/Managers.h"

#include "screens/loading/StartUp.h"

namespace yard {

void StartManagers() {
  InitManagers();
  SetUpNewProfile();
}

}  // namespace yard
