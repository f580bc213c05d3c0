/*
 * Runs the application through a playtest session and checks how minimising, restoring, restarting
 * and resizing reach components, systems and pictures. Diarist writes down the callbacks it gets,
 * and IdleCounter counts idle turns. The frame pacer is tested with a clock that is just a number,
 * and the content search with a temporary folder, so neither needs a session.
 */
#include <gmock/gmock.h>

#include "engine/application/Application.h"
#include "engine/application/ContentFolder.h"
#include "engine/application/FramePacer.h"
#include "playtest/harness/Session.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

struct Diarist : Component {
  // Belongs to the test. It has to be set before the first callback and to outlive the session,
  // since the callbacks write through it.
  Diary* diary = nullptr;

  void OnApplicationPause(bool isPaused) override {
    diary->push_back(isPaused ? "pause" : "resume");
  }
  void OnApplicationQuit() override {
    diary->push_back("quit");
    GetWorld().Get<Preferences>().SetInt("Farewells", 1);
  }
};

struct IdleCounter : System {
  int turns = 0;
  void OnIdle() override { ++turns; }
};

TEST(ApplicationTest, TellsOfPauseAndQuitOnceEachAndKeepsWhatWasSetThen) {
  Diary diary;
  Session session;
  session.StartTestScene("Playground");
  session.GetWorld().CreateObject("Diarist").Add<Diarist>().diary = &diary;

  session.Minimise();
  // A repeated minimise must not add a second pause to the diary.
  session.Minimise();
  session.Restore();
  session.Restart();

  EXPECT_THAT(diary, ElementsAre("pause", "resume", "quit"));
  // The preference was set inside the quit callback, so it is found here only if preferences are
  // still kept after that callback has run.
  EXPECT_EQ(session.GetPreferences().GetInt("Farewells"), 1);
}

TEST(ApplicationTest, WhileMinimisedTimeStandsStillAndSystemsIdle) {
  Session session;
  session.StartTestScene("Playground");
  World& world = session.GetWorld();
  const auto& idle = world.Use<IdleCounter>();
  const int64_t frames = world.Time().frameCount;

  session.Minimise();
  // While minimised, a frame leaves frameCount alone and gives systems one idle turn. The frame
  // after restoring does the reverse.
  session.Frame();
  EXPECT_EQ(world.Time().frameCount, frames);
  session.Restore();
  session.Frame();
  EXPECT_EQ(world.Time().frameCount, frames + 1);
  EXPECT_EQ(idle.turns, 1);
}

TEST(ApplicationTest, PicturesFollowTheScreensSize) {
  Session session;
  session.StartTestScene("Playground");
  for (const Vec2 size : {Vec2{320, 180}, Vec2{400, 300}}) {
    session.Resize(size);
    const Picture picture = session.TakePicture();
    EXPECT_EQ(picture.Width(), size.x);
    EXPECT_EQ(picture.Height(), size.y);
  }
}

TEST(FramePacerTest, HoldsTheRateThroughLateWakingAndDoesNotRushAfterAStall) {
  double now = 0;
  FramePacer pacer(now);
  const auto secondsFor = [&](int frames, double work) {
    const double start = now;
    // Each simulated frame works, waits as told and wakes 1 ms late. Were the lateness not made up
    // for, 600 frames would take 0.6 s too long, far beyond the 0.02 allowed.
    for (int i = 0; i < frames; ++i) now += work + pacer.SecondsToWait(now + work, 60) + 0.001;
    return now - start;
  };
  EXPECT_NEAR(secondsFor(600, 0.005), 10, 0.02);
  // A stall of 5 s. Catching up by not waiting would run the next 60 frames in 60 * 0.006 = 0.36 s
  // instead of 1.
  secondsFor(1, 5);
  EXPECT_NEAR(secondsFor(60, 0.005), 1, 0.02);
}

TEST(ContentFolderTest, IsFoundWhereItIsInstalledAndNamesAMissingFile) {
  const TemporaryFolder prefix;
  const auto find = [&] { return FindContent(prefix.Path() / "bin", "game"); };
  EXPECT_THAT(find, testing::ThrowsMessage<ContentError>(HasSubstr("content is missing")));

  prefix.Write("share/game/content/manifest.txt", "sounds/Hit.wav");
  // The manifest is found now, but the file it names is not there yet.
  EXPECT_THAT(find, testing::ThrowsMessage<ContentError>(HasSubstr("sounds/Hit.wav")));

  prefix.Write("share/game/content/sounds/Hit.wav", "");
  EXPECT_EQ(find(), prefix.Path() / "share/game/content");
}

}  // namespace
}  // namespace yard
