/*
 * Checks the desktop's side of the platform layer: where the save folder lies, who may hold it,
 * the language, the local time and the log file. Environment variables are replaced through
 * ScopedVariable for the length of a scope, so the objects that read them are made inside it.
 */
#include <gmock/gmock.h>

#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/LogOutput.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/ScopedVariable.h"

namespace yard {
namespace {

using namespace std::chrono;
using testing::HasSubstr;

TEST(DataFolderTest, FollowsTheDesktopsRules) {
  const ScopedVariable home("HOME", "/home/pip");
  // An absolute XDG_DATA_HOME is used; an unset or relative one falls back to the folder under
  // HOME.
  const std::pair<const char*, const char*> cases[] = {{"/data", "/data/game"},
                                                       {nullptr, "/home/pip/.local/share/game"},
                                                       {"relative", "/home/pip/.local/share/game"}};
  for (const auto& [value, expected] : cases) {
    const ScopedVariable dataHome("XDG_DATA_HOME", value);
    EXPECT_EQ(DataFolder::Locate("game"), expected);
  }
}

TEST(DataFolderTest, IsHeldByOneGameAtATime) {
  const TemporaryFolder parent;
  const auto open = [&] { return DataFolder(parent.Path() / "new/game"); };
  {
    const DataFolder first = open();
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  // The first holder has gone out of scope, which must release the folder.
  EXPECT_NO_THROW(open());
}

TEST(DeviceTest, ReadsTheLanguageFromTheLocale) {
  using enum SystemLanguage;
  // An empty LANGUAGE leaves the choice to LC_ALL. In the last row "th:en" wins over en_GB, and
  // its first entry counts.
  const std::tuple<const char*, const char*, SystemLanguage> cases[] = {
      {"", "pt_BR.UTF-8", Portuguese},
      {"", "de_DE@euro", German},
      {"", "zh_TW.UTF-8", ChineseTraditional},
      {"", "zh_CN.UTF-8", ChineseSimplified},
      {"", "C.UTF-8", English},
      {"", "fil_PH", Unknown},
      {"th:en", "en_GB.UTF-8", Thai}};
  for (const auto& [favourites, locale, expected] : cases) {
    const ScopedVariable language("LANGUAGE", favourites);
    const ScopedVariable all("LC_ALL", locale);
    EXPECT_EQ(DesktopDevice().Language(), expected) << locale;
  }
}

TEST(SystemClockTest, TheLocalOffsetFollowsSummerTime) {
  // POSIX rules written out, so the result does not depend on the machine's zone files.
  const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(SystemClock().LocalOffset(sys_days(2025y / 1 / 15)), 1h);
  EXPECT_EQ(SystemClock().LocalOffset(sys_days(2025y / 7 / 15)), 2h);
}

TEST(LogOutputTest, WritesItsFileAndGoesOnWithoutOne) {
  const TemporaryFolder folder;
  const LogOutput kept(folder.Path() / "game.log");
  // Treats the log file just made as a folder, so it cannot be opened. That complaint and the
  // later message must both reach the first log.
  const LogOutput impossible(folder.Path() / "game.log/game.log");
  LogMessage("language: {}", "{th}");
  EXPECT_THAT(folder.Read("game.log"),
              testing::AllOf(HasSubstr("No log is kept"), HasSubstr("language: {th}")));
}

}  // namespace
}  // namespace yard
