/*
 * Checks how sounds start, fade, overlap and end, and what the speakers would get. Most timing
 * tests drive a manager without output through Advance, so a fade or a clip's length passes
 * without waiting. Loudness tests go through Capture, which sends the mix to a file by way of
 * SDL's disk driver and reads the samples back. The clips come from the fixture's Resources and
 * serve both kinds.
 */
#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "engine/audio/Limiter.h"
#include "engine/audio/SoundManager.h"
#include "engine/content/Resources.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/Folders.h"
#include "support/Samples.h"
#include "support/ScopedVariable.h"

namespace yard {
namespace {

constexpr float kFade = SoundManager::kFadeSeconds;

class SoundManagerTest : public testing::Test {
 protected:
  /// The next half second of what the speakers get once `play` has run.
  static std::vector<float> Capture(const std::function<void(SoundManager&)>& play) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "mix.raw";
    // SDL reads these variables when audio is opened, so they have to be set before the manager is
    // made.
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable target("SDL_DISKAUDIOFILE", file.c_str());
    const ScopedVariable delay("SDL_DISKAUDIODELAY", "2");
    {
      SoundManager audible(AudioOutput::Speakers);
      audible.SetPaused(true);  // So that everything starts together, however busy the machine.
      play(audible);
      audible.SetPaused(false);
      // The size so far, with what was written during the pause, plus kSampleRate floats, which is
      // half a second over two channels.
      const auto wanted = std::filesystem::file_size(file) + kSampleRate * sizeof(float);
      while (std::filesystem::file_size(file) < wanted) std::this_thread::yield();
    }
    // The inner scope has already ended the manager, so the file is read after its writer has
    // gone.
    return ReadSamples<float>(file);
  }

  // Members are built in this order and destroyed in reverse: the clips are loaded from resources,
  // so it has to come first, and it outlives the manager declared last.
  Resources resources{ContentFolder()};
  const SoundClip& menu = resources.Load<SoundClip>("Menu");
  const SoundClip& fight = resources.Load<SoundClip>("Gameplay");
  const SoundClip& blast = resources.Load<SoundClip>("BombExplosion");
  SoundManager sounds{AudioOutput::None};
};

TEST_F(SoundManagerTest, NewMusicStartsOnceTheOldHasFaded) {
  sounds.PlayMusic(menu, 1);
  sounds.Advance(menu.seconds * 2);
  sounds.PlayMusic(fight, 1);
  // At 0.6 of the fade the old music still sounds. The second step makes it 1.2, past the end, and
  // the new music starts.
  sounds.Advance(kFade * 0.6f);
  EXPECT_TRUE(sounds.IsPlaying("Menu"));
  EXPECT_EQ(sounds.TimesPlayed("Gameplay"), 0);

  sounds.Advance(kFade * 0.6f);
  EXPECT_FALSE(sounds.IsPlaying("Menu"));
  EXPECT_EQ(sounds.TimesPlayed("Gameplay"), 1);
}

TEST_F(SoundManagerTest, MusicAskedForAgainCarriesOnEvenFromAFade) {
  sounds.PlayMusic(menu, 1);
  sounds.PlayMusic(menu, 1);
  sounds.PlayMusic(fight, 1);
  sounds.Advance(kFade / 2);
  sounds.PlayMusic(menu, 1);
  // The blast is not playing, so fading it must leave the music alone.
  sounds.FadeOut(blast);
  sounds.Advance(kFade * 2);
  EXPECT_TRUE(sounds.IsPlaying("Menu"));
  EXPECT_EQ(sounds.TimesPlayed("Menu"), 1);
  EXPECT_FALSE(sounds.IsPlaying("Gameplay"));
}

TEST_F(SoundManagerTest, FadingOutStopsEffectsMusicAndMusicThatWaits) {
  sounds.PlayMusic(menu, 1);
  sounds.PlayMusic(fight, 1);
  sounds.PlaySound(blast, 1);
  // The menu is already fading because fight was asked for. Fight itself has not started, so this
  // has to stop it from waiting its turn.
  sounds.FadeOut(fight);
  sounds.FadeOut(blast);
  sounds.Advance(kFade);
  for (const char* name : {"Menu", "Gameplay", "BombExplosion"}) {
    EXPECT_FALSE(sounds.IsPlaying(name)) << name;
  }
}

TEST_F(SoundManagerTest, WithoutADeviceAnEffectStillLastsItsLengthAndWaitsOutAPause) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "missing");
  SoundManager silent(AudioOutput::Speakers);
  silent.PlaySound(blast, 1);
  silent.SetPaused(true);
  // Twice the clip's length goes by while paused and must not count. Afterwards 0.9 of the length
  // leaves it playing, and 0.2 more, 1.1 in all, ends it.
  silent.Advance(blast.seconds * 2);
  silent.SetPaused(false);
  silent.Advance(blast.seconds * 0.9f);
  EXPECT_TRUE(silent.IsPlaying("BombExplosion"));
  silent.Advance(blast.seconds * 0.2f);
  EXPECT_FALSE(silent.IsPlaying("BombExplosion"));
  EXPECT_EQ(silent.TimesPlayed("BombExplosion"), 1);
}

TEST_F(SoundManagerTest, APileOfEffectsIsTurnedDownAndNotClipped) {
  const std::vector<float> mix = Capture([&](SoundManager& audible) {
    audible.PlayMusic(fight, 1);
    for (int count = 0; count < 50; ++count) audible.PlaySound(blast, 1);
  });
  EXPECT_NEAR(Peak(mix), Limiter::kCeiling, 1e-4f);
  // Hard clipping would hold many samples at the top. Here fewer than a hundredth of kSampleRate
  // may come within 1% of the ceiling, in a capture of at least kSampleRate samples.
  const auto isAtTop = [](float sample) { return std::abs(sample) > Limiter::kCeiling * 0.99f; };
  EXPECT_LT(std::ranges::count_if(mix, isAtTop), kSampleRate / 100);
}

TEST_F(SoundManagerTest, EachGlobalVolumeSilencesItsOwnKindOnly) {
  const auto peakWith = [&](float musicVolume, float soundVolume) {
    return Peak(Capture([&](SoundManager& audible) {
      // Both volumes are zero when the sounds begin and get their tested values afterwards, so a
      // change has to reach what is already playing.
      audible.SetMusicVolume(0);
      audible.SetSoundVolume(0);
      audible.PlayMusic(menu, 1);
      audible.PlaySound(blast, 1);
      audible.SetMusicVolume(musicVolume);
      audible.SetSoundVolume(soundVolume);
    }));
  };
  EXPECT_EQ(peakWith(0, 0), 0);
  EXPECT_GT(peakWith(1, 0), 0.05f);
  EXPECT_GT(peakWith(0, 1), 0.05f);
}

TEST(SoundClipTest, AMissingOrCutOffFileIsRefusedByName) {
  const TemporaryFolder content;
  content.Write("sounds/Cut.wav", "");
  const std::filesystem::path cut = content.Path() / "sounds/Cut.wav";
  // The empty file written above is in the way, so the copy has to overwrite it.
  std::filesystem::copy_file(ContentFolder() / "sounds/Jump.wav", cut,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::resize_file(cut, 1000);
  Resources resources(content.Path());
  for (const std::string name : {"Cut", "Absent"}) {
    EXPECT_THAT([&] { resources.Load<SoundClip>(name); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(name + ".wav")));
  }
}

}  // namespace
}  // namespace yard
