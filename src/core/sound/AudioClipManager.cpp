/*
 * Finds the clip for a SoundName among the configured entries and hands it to the SoundManager.
 * CheckContent demands an entry with a clip for every SoundName, and PlaySound and StopSound
 * repeat that test through Playable, which throws. They look names up through a cache of pointers
 * into `audioClipData`, so that list must not change once a sound has been looked up.
 */
#include "core/sound/AudioClipManager.h"

#include "core/NameConstants.h"
#include "engine/audio/SoundManager.h"
#include "engine/content/ComponentType.h"
#include "engine/platform/Preferences.h"

namespace yard {
namespace {

const AudioClipData& Playable(const AudioClipData* entry, SoundName name) {
  if (!entry || !entry->audioClip) throw ContentError("no clip for the sound {}", EnumName(name));
  return *entry;
}

}  // namespace

YARD_COMPONENT(AudioClipManager)

void AudioClipManager::CheckContent() const {
  ForEachEnumerator<SoundName>(
      [this](std::string_view, SoundName name) { Playable(FindEntry(name), name); });
}

void AudioClipManager::OnStart() {
  // A setting that was never stored counts as 1, so music and sound start on; a value other than 1
  // mutes both.
  const bool isOn = GetWorld().Get<Preferences>().GetInt(NameConstants::SoundSetting, 1) == 1;
  SetActiveMusic(isOn);
  SetActiveSound(isOn);
  GetObject().KeepAcrossScenes();
}

void AudioClipManager::SetActiveMusic(bool isActive) {
  GetWorld().Get<SoundManager>().SetMusicVolume(isActive ? 1 : 0);
}

void AudioClipManager::SetActiveSound(bool isActive) {
  GetWorld().Get<SoundManager>().SetSoundVolume(isActive ? 1 : 0);
}

const AudioClipData* AudioClipManager::FindEntry(SoundName name) const {
  const std::string_view wanted = EnumName(name);
  for (const AudioClipData& entry : audioClipData) {
    std::string joined = entry.audioName;
    // "Hit Sword 1" becomes "HitSword1" and matches. Case still counts, and the first of two equal
    // names wins.
    std::erase(joined, ' ');
    if (joined == wanted) return &entry;
  }
  return nullptr;
}

const AudioClipData* AudioClipManager::GetAudioClip(SoundName name) {
  const auto [cached, isNew] = cacheAudioClip.try_emplace(name);
  // A miss is kept as null too, so the list is searched once for each name.
  if (isNew) cached->second = FindEntry(name);
  return cached->second;
}

void AudioClipManager::PlaySound(SoundName name) {
  const AudioClipData& entry = Playable(GetAudioClip(name), name);
  auto& sound = GetWorld().Get<SoundManager>();
  if (entry.audioType == AudioType::Sound) sound.PlaySound(*entry.audioClip, entry.volume);
  if (entry.audioType == AudioType::Music) sound.PlayMusic(*entry.audioClip, entry.volume);
}

void AudioClipManager::StopSound(SoundName name) {
  GetWorld().Get<SoundManager>().FadeOut(*Playable(GetAudioClip(name), name).audioClip);
}

std::vector<std::string> AudioClipManager::GetSoundNameList() const {
  std::vector<std::string> names;
  names.reserve(audioClipData.size());
  for (const AudioClipData& entry : audioClipData) names.push_back(entry.audioName);
  return names;
}

}  // namespace yard
