#pragma once

#include <map>

#include "core/SingletonMonoDontDestroy.h"
#include "core/sound/SoundName.h"

namespace yard {

struct SoundClip;

BOOST_DEFINE_ENUM_CLASS(AudioType, Music, Sound, UISound)

/// How one SoundName is played.
struct AudioClipData {
  const SoundClip* audioClip = nullptr;
  /// The SoundName, with blanks wherever they read well.
  std::string audioName;
  AudioType audioType = AudioType::Music;
  float volume = 1;
  float pitch = 1;
};
BOOST_DESCRIBE_STRUCT(AudioClipData, (), (audioClip, audioName, audioType, volume, pitch))

/// Plays the game's sounds and music by name.
class AudioClipManager : public SingletonMonoDontDestroy<AudioClipManager> {
 public:
  std::vector<AudioClipData> audioClipData;
  YARD_FIELDS(AudioClipManager, Component, audioClipData)

  void SetActiveMusic(bool isActive);
  void SetActiveSound(bool isActive);

  /// The first entry of that name, or none.
  const AudioClipData* GetAudioClip(SoundName name);
  void PlaySound(SoundName name);
  /// Fades it out, if it is playing.
  void StopSound(SoundName name);
  std::vector<std::string> GetSoundNameList() const;

  void CheckContent() const override;

 private:
  void OnStart() override;
  const AudioClipData* FindEntry(SoundName name) const;

  std::map<SoundName, const AudioClipData*> cacheAudioClip;
};

}  // namespace yard
