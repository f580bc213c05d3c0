#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <numeric>
#include <thread>

#include "engine/audio/Limiter.h"
#include "engine/audio/SoundManager.h"
#include "playtest/fight/Duel.h"
#include "support/ArenaTest.h"
#include "support/Samples.h"
#include "support/ScopedVariable.h"

namespace yard {
namespace {

constexpr size_t kSamplesPerFrame = 2 * kSampleRate / 60;
constexpr size_t kSamplesPerMoment = 6 * kSamplesPerFrame;

/// Speakers that play into a pipe. The mixer waits while that is full, so it keeps in step with
/// the frames however fast they run.
class Recording {
 public:
  Recording() {
    mkfifo(path.c_str(), S_IRWXU);
    pipe = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    fcntl(pipe, F_SETFL, 0);
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable target("SDL_DISKAUDIOFILE", path.c_str());
    const ScopedVariable delay("SDL_DISKAUDIODELAY", "0");
    sounds.emplace(AudioOutput::Speakers);
  }

  ~Recording() {
    std::thread drain([this] {
      while (ReadFrame()) samples.clear();
    });
    sounds.reset();
    drain.join();
    close(pipe);
  }

  /// False once the speakers are closed.
  bool ReadFrame() {
    std::array<float, kSamplesPerFrame> frame{};
    for (auto room = std::as_writable_bytes(std::span<float>(frame)); !room.empty();) {
      const ssize_t count = read(pipe, room.data(), room.size());
      if (count <= 0) return false;
      room = room.subspan(static_cast<size_t>(count));
    }
    samples.insert(samples.end(), frame.begin(), frame.end());
    return true;
  }

  std::optional<SoundManager> sounds;
  std::vector<float> samples;

 private:
  TemporaryFolder folder;
  std::filesystem::path path = folder.Path() / "mix";
  int pipe = -1;
};

/// The level of the loudest tenth of a second, in decibels.
float Loudest(const std::vector<float>& mix) {
  float most = 0;
  for (size_t at = 0; at + kSamplesPerMoment <= mix.size(); at += kSamplesPerFrame) {
    const float* moment = &mix[at];
    most = std::max(most, std::inner_product(moment, moment + kSamplesPerMoment, moment, 0.0f));
  }
  return 10 * std::log10(most / kSamplesPerMoment);
}

class FightSoundTest : public ArenaTest {
 protected:
  /// What the speakers get in a round of sword against bazooka.
  std::vector<float> Record(float musicVolume, float soundVolume) {
    Begin({.left = 0, .right = 22});
    auto& silent = GetWorld().Get<SoundManager>();
    Recording recording;
    recording.sounds->SetMusicVolume(musicVolume);
    recording.sounds->SetSoundVolume(soundVolume);
    GetWorld().Provide(*recording.sounds);
    PlayDuelRound(*arena, {}, [&](double) {
      recording.sounds->Advance(Session::kFrameSeconds);
      recording.ReadFrame();
    });
    GetWorld().Provide(silent);
    return recording.samples;
  }
};

TEST_F(FightSoundTest, MusicIsHeardBelowTheBlowsAndNothingClips) {
  const float music = Loudest(Record(1, 0));
  const std::vector<float> mix = Record(1, 1);
  EXPECT_GT(music, -30);
  EXPECT_GT(Loudest(mix), music + 4);
  EXPECT_LE(Peak(mix), Limiter::kCeiling + 1e-4f);
}

}  // namespace
}  // namespace yard
