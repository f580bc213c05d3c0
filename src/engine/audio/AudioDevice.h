#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Limiter.h"

namespace yard {

struct SoundClip;

/// The speakers: numbered channels for effects and one stream of music, mixed and limited.
/// There is at most one at a time.
class AudioDevice {
 public:
  /// None, with a warning in the log, on a machine without sound.
  static std::unique_ptr<AudioDevice> Open(int channels);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void Play(int channel, const SoundClip& clip, float volume);
  void SetVolume(int channel, float volume);
  void Stop(int channel);

  void PlayMusic(const SoundClip& clip, float volume);
  void SetMusicVolume(float volume);
  void StopMusic();

  void SetPaused(bool paused);

 private:
  using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
  using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

  explicit AudioDevice(int channels);
  Mix_Chunk* EffectFor(const SoundClip& clip);

  std::map<std::string, Effect> effects;
  Music music{nullptr, Mix_FreeMusic};
  Limiter limiter;  // Used by the audio thread only.
};

}  // namespace yard
