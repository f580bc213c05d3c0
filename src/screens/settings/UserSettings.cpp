/*
 * Reads and writes the sound and hand settings in Preferences, and passes each change on to the
 * audio manager or to event listeners.
 */
#include "screens/settings/UserSettings.h"

#include "core/HandSetting.h"
#include "core/NameConstants.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/sound/AudioClipManager.h"
#include "engine/platform/Preferences.h"

namespace yard::UserSettings {
namespace {

Preferences& Store() { return World::Current().Get<Preferences>(); }

}  // namespace

// With nothing stored yet the default of 1 means on; any value other than 1 counts as off.
bool IsSoundOn() { return Store().GetInt(NameConstants::SoundSetting, 1) == 1; }

void SetSoundOn(bool isOn) {
  Store().SetInt(NameConstants::SoundSetting, isOn ? 1 : 0);
  AudioClipManager::Instance().SetActiveMusic(isOn);
  AudioClipManager::Instance().SetActiveSound(isOn);
}

SettingHandPlay Hands() { return ReadHandSetting(Store()); }

void SetHands(Component& sender, SettingHandPlay hands) {
  // Stored before the event goes out, so a listener that calls Hands() gets the new value.
  Store().SetInt(NameConstants::HandSetting, static_cast<int>(hands));
  PostEvent(sender, EventID::ChangeSettingsHand);
}

}  // namespace yard::UserSettings
