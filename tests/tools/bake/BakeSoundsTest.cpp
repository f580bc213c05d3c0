/*
 * Checks the making of sounds from whole files down to single waves. The fixture bakes one recipe
 * between temporary folders to test rebaking and error messages; the synthesiser tests skip the
 * files and look at arranged notes or rendered samples. The last test measures the game's own
 * baked waves, so the content folder has to hold them already.
 */
#include <gmock/gmock.h>

#include "bake/sound/BakeSounds.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Score.h"
#include "bake/sound/Synthesiser.h"
#include "bake/sound/Voice.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/Folders.h"
#include "support/Samples.h"

namespace yard {
namespace {

using testing::HasSubstr;

// Builds the smallest song: one section, played once, at 120 beats a minute, or half a second a
// beat. `bars` is a JSON list of bars and `section` a JSON object from instrument to pattern
// names.
std::string SongWith(const std::string& bars, const std::string& section) {
  return R"({"tempo": 120, "arrangement": ["A"], "patterns": {"riff": )" + bars +
         R"(}, "instruments": {"organ": {"layers": [{"decay": 1}]}}, "sections": {"A": )" +
         section + "}}";
}

class BakeSoundsTest : public testing::Test {
 protected:
  // The recipe always goes to the same file, so a second call replaces the first recipe and does
  // not add another.
  void Bake(const std::string& recipe) {
    assets.Write("sounds/Beep.json", recipe);
    BakeSounds(assets.Path(), content.Path());
  }

  TemporaryFolder assets;
  TemporaryFolder content;
};

TEST_F(BakeSoundsTest, RebakesOnlyWhatChangedAndRemovesWhatIsGone) {
  const std::string hiss = R"({"layers": [{"wave": "Noise"}]})";
  Bake(hiss);
  const std::string first = content.Read("sounds/Beep.wav");

  // The text survives because the recipe is unchanged; a rebake would have put a wave in its
  // place.
  content.Write("sounds/Beep.wav", "left alone");
  Bake(hiss);
  EXPECT_EQ(content.Read("sounds/Beep.wav"), "left alone");

  // Baking another recipe in between forces the hiss to be made anew. Getting the same bytes again
  // means that even noise has to be repeatable.
  Bake(R"({"layers": [{"pitch": 440}]})");
  Bake(hiss);
  EXPECT_TRUE(content.Read("sounds/Beep.wav") == first);

  std::filesystem::remove(assets.Path() / "sounds/Beep.json");
  BakeSounds(assets.Path(), content.Path());
  EXPECT_TRUE(std::filesystem::is_empty(content.Path() / "sounds"));
}

TEST_F(BakeSoundsTest, NamesTheFileAndFieldOfAFault) {
  const std::pair<std::string, std::string> faults[] = {
      {R"({"layers": [{}, {"pich": 1}]})", "layers[1].pich: unknown field"},
      {R"({"layers": [{"wave": "Kazoo"}]})", "layers[0].wave"},
      {R"({"layers": [{"lowPass": [900, 0]}]})", "layers[0].lowPass[1]"},
      {R"({"layers": [{"gain": 0}]})", "layers: they make no sound"},
      {SongWith(R"(["H4"])", R"({"organ": "riff"})"), "patterns.riff: bad note H4"},
      {SongWith(R"(["C4"])", R"({"organ": "raff"})"), "sections.A.organ: unknown name raff"},
      {SongWith(R"(["C4"])", R"({"tuba": "riff"})"), "sections.A.tuba"},
      {"{", ""}};
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { Bake(fault.first); }, testing::ThrowsMessage<std::runtime_error>(
                                                HasSubstr("Beep.json: " + fault.second)));
  }
}

TEST(SynthesiserTest, ReadsHoldsRestsChordsAndTranspositions) {
  // A dash holds, a dot rests, a plus joins a chord. The chord on beat 3 is held over the bar line
  // to beat 5, hence length 2, while the dash on beat 6 follows a rest and gives no note. The two
  // bars last 8 beats, so the repeat starts at 8, and -12 semitones halves each pitch: 440 becomes
  // 220.
  const Score score = Arrange(std::get<Song>(
      ParseRecipe(SongWith(R"(["A4 - . A3+Bb3", "- . - ."])", R"({"organ": "riff riff@-12"})"))));
  const auto note = [](double start, double length, float hertz) {
    return testing::FieldsAre(start, length, testing::FloatNear(hertz, 0.01f), 1);
  };
  EXPECT_EQ(score.beats, 16);
  EXPECT_THAT(score.notesByInstrument.at("organ"),
              testing::ElementsAre(note(0, 2, 440), note(3, 2, 220), note(3, 2, 233.08f),
                                   note(8, 2, 220), note(11, 2, 110), note(11, 2, 116.54f)));
}

TEST(SynthesiserTest, EveryPitchedWaveIsInTune) {
  constexpr size_t kPeriod = 100;
  constexpr size_t kCycles = 20;
  for (const Waveform wave :
       {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square, Waveform::Pluck}) {
    const Layer layer{.wave = wave, .hold = 0.2f};
    const Signal signal = RenderLayers({&layer, 1}, {.hertz = float{kSampleRate} / kPeriod});
    // Sums the wave times itself `lag` frames later, which is largest when the lag is a whole
    // number of cycles. Reading goes up to frame 2999 + 2002 = 5001, so the layer must last that
    // long.
    const auto likeness = [&](size_t lag) {
      float sum = 0;
      for (size_t frame = 2000; frame < 3000; ++frame) sum += signal[frame] * signal[frame + lag];
      return sum;
    };
    // Twenty cycles add up a small error. A period of 100.05 frames instead of 100 would put the
    // peak at 2001, midway between 2000 and 2002, and the second comparison would no longer hold.
    EXPECT_GT(likeness(kCycles * kPeriod), likeness(kCycles * kPeriod - 2));
    EXPECT_GT(likeness(kCycles * kPeriod), likeness(kCycles * kPeriod + 2));
  }
}

TEST(SynthesiserTest, TheLastNoteOfASongRingsOnOverItsStart) {
  const Signal left =
      Synthesise(ParseRecipe(SongWith(R"([". . . A2"])", R"({"organ": "riff"})")))[0];
  // One bar of four beats lasts 2 s, and the note starting at 1.5 s must not lengthen it. The song
  // opens with rests, so sound in the first 500 frames can only be that note's tail.
  ASSERT_EQ(left.size(), ToFrames(2));
  EXPECT_GT(Peak(Signal(left.begin(), left.begin() + 500)), 0.01f);
  // Carries the last step on by one frame to predict the first sample. A jump here would be heard
  // as a click at each repeat.
  const float stepBefore = left.back() - left[left.size() - 2];
  EXPECT_NEAR(left.front(), left.back() + stepBefore, 1e-4f);
}

TEST(ShippedSoundsTest, EffectsAreLevelAndCleanAndMusicIsLong) {
  // Goes by the recipes and not by the baked waves, so a recipe without its wave is noticed.
  for (const auto& recipe : std::filesystem::directory_iterator(SourceFolder() / "assets/sounds")) {
    const std::string name = recipe.path().stem();
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = ReadWave(ContentFolder() / "sounds" / (name + ".wav"));
    if (name == "Menu" || name == "Gameplay") {
      // Music holds two samples a frame, one per channel, hence the factor 2 for 30 seconds.
      // Effects are counted below as one sample a frame.
      EXPECT_GT(samples.size(), 2 * ToFrames(30));
      continue;
    }
    Signal signal;
    for (const int16_t sample : samples) signal.push_back(static_cast<float>(sample) / INT16_MAX);
    EXPECT_LT(signal.size(), ToFrames(1.5));
    EXPECT_LT(Peak(signal), 0.9f);
    EXPECT_NEAR(Loudness(signal), -15, 4);
    // Starting and ending on zero keeps an effect from clicking as it begins or stops.
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
  }
}

}  // namespace
}  // namespace yard
