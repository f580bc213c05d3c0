#pragma once

#include "core/ModePlay.h"

namespace yard {

class Preferences;

/// The stored control setting, as every reader must take it: any number but that of `TwoHand`,
/// or none, is one hand.
SettingHandPlay ReadHandSetting(const Preferences& store);

}  // namespace yard
