#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/SoundClip.h"

namespace yard {

class AudioDevice;

enum class AudioOutput { Speakers, None };

/// Plays one looping piece of music and many one-shot sounds. What is playing follows `Advance`
/// alone, so it is the same with and without a device. A clip must outlive its playing.
class SoundManager {
 public:
  static constexpr float kFadeSeconds = 0.4f;

  /// Without working speakers the game is silent and otherwise unchanged.
  explicit SoundManager(AudioOutput output);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  /// Global volumes, 0 to 1. They multiply each clip's own, and reach what is already playing.
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  float MusicVolume() const { return musicVolume; }
  float SoundVolume() const { return soundVolume; }

  /// Loops `clip`, once any other music has faded out. If it is playing already it carries on.
  void PlayMusic(const SoundClip& clip, float volume);
  /// Plays `clip` once. When every channel is busy it replaces the sound nearest its end.
  void PlaySound(const SoundClip& clip, float volume);
  /// Fades out and then stops whatever is playing `clip`, if anything is.
  void FadeOut(const SoundClip& clip);

  /// Holds everything where it is, for the time the application is in the background.
  void SetPaused(bool value);
  /// Call once a frame with the real time that has passed, whatever the time scale.
  void Advance(float seconds);

  /// True also while it fades out, and for music that waits for other music to fade out.
  bool IsPlaying(std::string_view clipName) const;
  /// How often the clip has been started, muted or not.
  int TimesPlayed(std::string_view clipName) const;

 private:
  static constexpr int kChannels = 32;

  /// One playing of a clip; idle without one.
  struct Playback {
    const SoundClip* clip = nullptr;
    float volume = 0;
    float secondsLeft = 0;  // Not used by music.
    float fade = 1;
    bool isStopping = false;

    bool Plays(std::string_view name) const { return clip != nullptr && clip->name == name; }
    float Level() const { return volume * fade; }
    /// True once it has faded to nothing.
    bool AdvanceFade(float seconds);
  };

  void AdvanceSound(int channel, float seconds);
  void StartNextMusic();
  void NoteStarted(const SoundClip& clip);
  void ApplyVolumes();

  std::unique_ptr<AudioDevice> device;
  std::array<Playback, kChannels> sounds;
  Playback music;
  Playback nextMusic;
  std::map<std::string, int, std::less<>> timesPlayed;
  float musicVolume = 1;
  float soundVolume = 1;
  bool paused = false;
};

}  // namespace yard
