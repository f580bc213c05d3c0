// The real executable, as a process of its own.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/application/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/Folders.h"

namespace yard {
namespace {

using testing::HasSubstr;

class ExecutableTest : public testing::Test {
 protected:
  /// Runs a shell command in which $GAME is the game, and keeps what it prints.
  int Shell(std::string_view command) {
    const std::string script =
        fmt::format("cd '{}'; export XDG_DATA_HOME=$PWD; GAME='{}'; exec >output 2>&1; {}",
                    home.Path().string(), (ProgramFolder() / "brawlyard").string(), command);
    const int status = std::system(script.c_str());
    output = home.Read("output");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// A player who started it from the desktop finds the reason in the log.
  void ExpectRefusal(std::string_view command, const std::string& reason) {
    EXPECT_EQ(Shell(command), 1);
    EXPECT_THAT(output, HasSubstr(reason));
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_THAT(home.Read("brawlyard/game.log"), HasSubstr(reason));
  }

  TemporaryFolder home;
  std::string output;
};

TEST_F(ExecutableTest, SaysInOneLineWhyItCannotStart) {
  ExpectRefusal(R"(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$GAME")", "no display");
  ExpectRefusal(R"(cp "$GAME" lonely && ./lonely)", "content is missing");
  // Where there can be no log, the terminal and the box name the folder.
  EXPECT_EQ(Shell(R"(touch file && XDG_DATA_HOME=$PWD/file "$GAME")"), 1);
  EXPECT_EQ(output, fmt::format("brawlyard: Cannot enter the folder {}/file: Not a directory\n",
                                home.Path().string()));

  const DataFolder firstCopy(home.Path() / "brawlyard");
  ExpectRefusal(R"("$GAME")", "already running");
}

TEST_F(ExecutableTest, AFileSizeLimitBelowItsLogDoesNotStopItSayingWhy) {
  const std::string log(64 << 10, '-');
  home.Write("brawlyard/game.log", log);
  EXPECT_EQ(Shell(R"(ulimit -f 8; env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$GAME")"),
            1);
  EXPECT_THAT(output, HasSubstr("no display"));
  EXPECT_EQ(home.Read("brawlyard/game.log"), log);
}

TEST_F(ExecutableTest, ADamagedTableStopsTheGameBeforeTheSaveIsRead) {
  // A choice and boards that a repair against no characters would undo.
  const std::string save =
      R"({"UserData": "{\"heroes\":[{\"itemId\":5}],\"heroSelectedId\":5,\"createdTimestamp\":1,)"
      R"(\"fakeRankCampaign\":[{\"heroId\":5}],\"fakeRankSurvival\":[{\"heroId\":5}]}"})";
  const std::pair<const char*, const char*> damages[] = {
      {"tables/ConfigCharacterPrice.json", "{}"},
      {"tables/ConfigShop.json", R"({"packShopDatas": [{"id": )"},
  };
  for (const auto& [table, text] : damages) {
    SCOPED_TRACE(table);
    std::filesystem::remove_all(home.Path());
    CopyContentWith(home.Path() / "content", table, text);
    home.Write("brawlyard/preferences.json", save);
    ExpectRefusal(R"(cp "$GAME" lonely && timeout 10 ./lonely)", table);
    EXPECT_EQ(home.Read("brawlyard/preferences.json"), save);
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "brawlyard/preferences.last-good.json"));
  }
}

TEST_F(ExecutableTest, PlaysWithoutSoundAndQuitsInGoodOrderOnASignal) {
  for (const char* signal : {"TERM", "INT", "HUP"}) {
    // The complaint about sound shows that the game is up. The proxy keeps requests on loopback.
    EXPECT_EQ(Shell(fmt::format(R"(
      SDL_AUDIODRIVER=none https_proxy=127.0.0.1:1 no_proxy= env --default-signal "$GAME" &
      while kill -0 $! && ! grep -q 'without sound' output; do sleep 0.02; done
      kill -{} $!; wait $!)",
                                signal)),
              0)
        << output;
    EXPECT_THAT(output, testing::Not(HasSubstr("error")));
  }
}

}  // namespace
}  // namespace yard
