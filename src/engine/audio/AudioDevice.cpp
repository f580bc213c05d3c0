/*
 * Plays sound files through SDL_mixer and runs the finished mix through the limiter. A device
 * comes only from Open, which returns one when both the SDL audio subsystem and the mixer have
 * started. Effects are loaded when first played and kept by clip name until the device goes, while
 * music is loaded again at each start.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/SoundClip.h"
#include "engine/audio/WaveHeader.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace yard {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

// Rounds to the mixer's whole steps, of which there are 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

// The mixer calls this on its audio thread with each mixed buffer. Open allows no change of
// format, so the bytes are floats.
void Limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->Process(
      {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(int channels) {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Mixing in floats lets the sum pass full scale unharmed on its way to the limiter.
  if (hasDriver &&
      Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
    return std::unique_ptr<AudioDevice>(new AudioDevice(channels));
  }
  LogWarning("Playing without sound: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

AudioDevice::AudioDevice(int channels) {
  Mix_AllocateChannels(channels);
  Mix_SetPostMix(Limit, &limiter);
}

AudioDevice::~AudioDevice() {
  // Chunks and music have to be freed while the mixer is open, and the members' own destructors
  // run only after this body.
  music.reset();
  effects.clear();
  // Unhooks the limiter before it is destroyed with the other members.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::EffectFor(const SoundClip& clip) {
  // A failed load leaves an empty entry behind, so it is logged once and later plays of that name
  // stay silent without another try.
  const auto [entry, isNew] = effects.try_emplace(clip.name, nullptr, Mix_FreeChunk);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
    if (!entry->second) LogError("Cannot load {}: {}", clip.file, Mix_GetError());
  }
  return entry->second.get();
}

void AudioDevice::Play(int channel, const SoundClip& clip, float volume) {
  Stop(channel);
  // Set between stopping and starting, so neither the old sound nor the start of the new one is
  // heard at the other's volume.
  SetVolume(channel, volume);
  if (Mix_Chunk* effect = EffectFor(clip)) Mix_PlayChannel(channel, effect, 0);
}

void AudioDevice::SetVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }

void AudioDevice::Stop(int channel) { Mix_HaltChannel(channel); }

void AudioDevice::PlayMusic(const SoundClip& clip, float volume) {
  StopMusic();
  SetMusicVolume(volume);
  music.reset(Mix_LoadMUS(clip.file.c_str()));
  if (!music || Mix_PlayMusic(music.get(), kForever) != 0) {
    LogError("Cannot play {}: {}", clip.file, Mix_GetError());
  }
}

void AudioDevice::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

// Freeing music that is playing also halts it.
void AudioDevice::StopMusic() { music.reset(); }

void AudioDevice::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(kEveryChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kEveryChannel);
    Mix_ResumeMusic();
  }
}

}  // namespace yard
