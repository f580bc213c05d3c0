#pragma once

#include "core/ModePlay.h"

namespace yard {
class Component;
}

/// The stored sound and control settings, which several windows show and change.
namespace yard::UserSettings {

bool IsSoundOn();
/// Of both the music and the effects.
void SetSoundOn(bool isOn);

SettingHandPlay Hands();
/// Also posts `ChangeSettingsHand`.
void SetHands(Component& sender, SettingHandPlay hands);

}  // namespace yard::UserSettings
