/*
 * Plays sounds by name through the clip manager and reads the results from the world's sound
 * manager, which the tests advance by hand.
 */
#include "core/sound/AudioClipManager.h"
#include "support/GameTest.h"

namespace yard {
namespace {

class AudioClipManagerTest : public GameTest {
 protected:
  AudioClipManager& clips = AudioClipManager::Instance();
  SoundManager& sound = GetWorld().Get<SoundManager>();
};

TEST_F(AudioClipManagerTest, EveryNamePlaysItsClipAndOnlyMusicGoesOn) {
  ForEachEnumerator<SoundName>([&](std::string_view clip, SoundName name) {
    clips.PlaySound(name);
    // Advancing by 100 outlasts the one-shot clips, so what still plays afterwards must be
    // looping.
    sound.Advance(100);
    EXPECT_EQ(sound.TimesPlayed(clip), 1) << clip;
    EXPECT_EQ(sound.IsPlaying(clip), name == SoundName::Menu || name == SoundName::Gameplay)
        << clip;
    clips.StopSound(name);
    sound.Advance(1);
    EXPECT_FALSE(sound.IsPlaying(clip)) << clip;
  });
}

TEST_F(AudioClipManagerTest, TheFirstEntryWithTheExactLettersServesAName) {
  const SoundClip* clip = clips.audioClipData[0].audioClip;
  // "jump" fails on its case, while "Ju mp" matches despite the space and comes before "Jump", so
  // index 1 is expected.
  clips.audioClipData = {{clip, "jump"}, {clip, "Ju mp", AudioType::UISound}, {clip, "Jump"}};
  EXPECT_EQ(clips.GetAudioClip(SoundName::Jump), &clips.audioClipData[1]);
  clips.PlaySound(SoundName::Jump);
  EXPECT_EQ(sound.TimesPlayed(clip->name), 0);
  EXPECT_THROW(clips.PlaySound(SoundName::Hit), ContentError);
  EXPECT_THROW(clips.CheckContent(), ContentError);
}

TEST_F(AudioClipManagerTest, StartsSilentWhenTheSettingIsOff) {
  Store().SetInt("SoundSetting", 0);
  Steps(1);
  EXPECT_EQ(sound.MusicVolume(), 0);
  // Turning the music back on must leave the effects volume at zero.
  clips.SetActiveMusic(true);
  EXPECT_EQ(sound.MusicVolume(), 1);
  EXPECT_EQ(sound.SoundVolume(), 0);
}

}  // namespace
}  // namespace yard
