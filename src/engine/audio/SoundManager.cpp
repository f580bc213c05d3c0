/*
 * Keeps a record of each sound and of the music, and passes the changes on to the device if there
 * is one. A sound's index in the array is also its device channel. Advance runs down times and
 * fades, frees finished records and then sends the resulting volumes. New music waits in nextMusic
 * until the current piece has faded out.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Math.h"

namespace yard {

// Fades are made here because the mixer's own would block whoever starts music during one.
bool SoundManager::Playback::AdvanceFade(float seconds) {
  // A step of 0.1 s moves the fade by 0.25. The clamp makes it land on exactly 0, which the
  // comparison below relies on.
  fade = Clamp01(fade + (isStopping ? -seconds : seconds) / kFadeSeconds);
  return isStopping && fade == 0;
}

SoundManager::SoundManager(AudioOutput output)
    : device(output == AudioOutput::Speakers ? AudioDevice::Open(kChannels) : nullptr) {}

// Defined here because the unique_ptr needs the complete AudioDevice to delete it.
SoundManager::~SoundManager() = default;

void SoundManager::SetMusicVolume(float volume) {
  musicVolume = Clamp01(volume);
  ApplyVolumes();
}

void SoundManager::SetSoundVolume(float volume) {
  soundVolume = Clamp01(volume);
  ApplyVolumes();
}

void SoundManager::PlayMusic(const SoundClip& clip, float volume) {
  // Music called back during its fade-out rises again from the level it had reached, and whatever
  // was waiting is dropped.
  if (music.Plays(clip.name)) {
    music.volume = volume;
    music.isStopping = false;
    nextMusic = {};
    return;
  }
  nextMusic = {.clip = &clip, .volume = volume};
  music.isStopping = true;
  // With no music to fade out, Advance would never start the waiting piece.
  if (music.clip == nullptr) StartNextMusic();
}

void SoundManager::PlaySound(const SoundClip& clip, float volume) {
  // An idle record has 0 seconds left, so it is chosen before a sound with time still to run.
  // Among equals the lowest channel wins.
  auto* const sound = std::ranges::min_element(sounds, {}, &Playback::secondsLeft);
  *sound = {.clip = &clip, .volume = volume, .secondsLeft = clip.seconds};
  if (device) device->Play(static_cast<int>(sound - sounds.data()), clip, volume * soundVolume);
  NoteStarted(clip);
}

void SoundManager::FadeOut(const SoundClip& clip) {
  // Waiting music has not been heard yet, so it is dropped without a fade.
  if (nextMusic.Plays(clip.name)) nextMusic = {};
  if (music.Plays(clip.name)) music.isStopping = true;
  for (Playback& sound : sounds) {
    if (sound.Plays(clip.name)) sound.isStopping = true;
  }
}

void SoundManager::SetPaused(bool value) {
  paused = value;
  if (device) device->SetPaused(paused);
}

void SoundManager::Advance(float seconds) {
  if (paused) return;
  for (int channel = 0; channel < kChannels; ++channel) AdvanceSound(channel, seconds);
  if (music.clip != nullptr && music.AdvanceFade(seconds)) StartNextMusic();
  ApplyVolumes();
}

bool SoundManager::IsPlaying(std::string_view clipName) const {
  return music.Plays(clipName) || nextMusic.Plays(clipName) ||
         std::ranges::any_of(sounds, [&](const Playback& sound) { return sound.Plays(clipName); });
}

int SoundManager::TimesPlayed(std::string_view clipName) const {
  const auto found = timesPlayed.find(clipName);
  return found == timesPlayed.end() ? 0 : found->second;
}

void SoundManager::AdvanceSound(int channel, float seconds) {
  Playback& sound = sounds[channel];
  if (sound.clip == nullptr) return;
  sound.secondsLeft -= seconds;
  const bool hasFaded = sound.AdvanceFade(seconds);
  // The device runs a little behind, so a sound that reaches its end is left to ring out.
  if (hasFaded && device) device->Stop(channel);
  if (hasFaded || sound.secondsLeft <= 0) sound = {};
}

void SoundManager::StartNextMusic() {
  // Leaves the waiting slot empty. If nothing was waiting, the music becomes idle and the device
  // falls silent.
  music = std::exchange(nextMusic, {});
  if (device) device->StopMusic();
  if (music.clip == nullptr) return;
  if (device) device->PlayMusic(*music.clip, music.Level() * musicVolume);
  NoteStarted(*music.clip);
}

void SoundManager::NoteStarted(const SoundClip& clip) {
  ++timesPlayed[clip.name];
  // The mixer starts a clip even when the others are paused.
  if (paused && device) device->SetPaused(true);
}

void SoundManager::ApplyVolumes() {
  if (!device) return;
  device->SetMusicVolume(music.Level() * musicVolume);
  for (int channel = 0; channel < kChannels; ++channel) {
    const Playback& sound = sounds[channel];
    // Idle channels are skipped, so a sound left to ring out keeps its last volume.
    if (sound.clip != nullptr) device->SetVolume(channel, sound.Level() * soundVolume);
  }
}

}  // namespace yard
