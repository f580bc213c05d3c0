/*
 * Plays every scenario file in tests/scenarios in a session of its own, then checks that a faulty
 * script stops at the right line with a useful reason. The last test covers the session alone.
 */
#include <gmock/gmock.h>

#include "playtest/scenario/Scenario.h"
#include "support/ExpectedErrors.h"
#include "support/Folders.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

fs::path ScenarioFolder() { return SourceFolder() / "tests/scenarios"; }

std::vector<std::string> ScenarioNames() { return FileStems(ScenarioFolder(), ".txt"); }

class ScenarioFile : public testing::TestWithParam<std::string> {};

TEST_P(ScenarioFile, Plays) {
  const fs::path file = ScenarioFolder() / (GetParam() + ".txt");
  Session session;
  if (const auto failure =
          PlayScenario(session, file, ContentFolder().parent_path() / "pictures")) {
    // Reports the failure at the scenario's own file and line, so an editor can jump to the script
    // and not to this test.
    ADD_FAILURE_AT(file.c_str(), failure->lineNumber) << failure->line << "\n" << failure->reason;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioFile, testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) { return AsTestName(info.param); });

TEST(ScenarioTest, StopsAtTheLineThatFailsAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown word"},
      {"wait soon", "not a number"},
      {"wait 1 2", "too many"},
      {"expect scene", "ends too soon"},
      {"expect scene \"Far away\"  # A comment.", "the scene is Playground"},
      {"expect not scene Playground", "not so"},
      {"wait until active Hidden within 0.5", "not so after 0.5 s"},
      {"expect active Knob", "could be"},
      {"tap Hidden", "hidden"},
      {"tap Faded", "hidden"},
      {"tap Astray", "off the screen"},
      {"tap Locked", "disabled"},
      {"tap Buried", "covered by Canvas/Lid"},
      {"expect text Go Stop", "it reads \"Go on\""},
      {"start", "running already"},
  };
  for (const auto& [line, reason] : cases) {
    SCOPED_TRACE(line);
    // Made anew for each case, and before the session, so that the folder is still there when the
    // session ends.
    const TemporaryFolder folder;
    // The tested line is the third: the blank one above it counts. The valid line after it must
    // not shift the reported number.
    folder.Write("bad.txt", fmt::format("start Playground\n\n{}\nwait 1\n", line));
    Session session;

    const auto failure = PlayScenario(session, folder.Path() / "bad.txt", folder.Path());
    // Guards the reads below; if a script unexpectedly succeeds, the remaining cases are not run.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->lineNumber, 3);
    EXPECT_THAT(failure->reason, testing::HasSubstr(reason));
  }
}

TEST(SessionTest, ALoggedErrorFailsTheNextFrame) {
  const ExpectedErrors errors;
  Session session;
  session.StartTestScene("Playground");
  // Logging must not throw by itself, as it stands outside the expectation; the error surfaces at
  // the next frame.
  LogError("A wheel came off");
  EXPECT_THROW(session.Frame(), PlaytestFailure);
}

}  // namespace
}  // namespace yard
