#pragma once

#include "engine/platform/Preferences.h"

namespace yard {

/// The key of the text that tells the player why their progress is not being saved.
inline const char* SaveFailureKey(const Preferences& store) {
  return store.CurrentFailure() == Preferences::Failure::TooLong ? "save_too_long" : "save_failed";
}

}  // namespace yard
