#pragma once

#include "engine/base/Describe.h"

namespace yard {

BOOST_DEFINE_ENUM_CLASS(ModePlay, StoryMode, Survival, OnlineMatch, TwoPlayer)

/// The joystick alone, or with attack and jump buttons. The settings hold it by number.
BOOST_DEFINE_ENUM_CLASS(SettingHandPlay, OneHand, TwoHand)

}  // namespace yard
