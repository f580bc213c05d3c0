// A limit on the size of files (`ulimit -f`) below what the game writes.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/LogOutput.h"
#include "services/analytics/AnalyticsClient.h"
#include "services/analytics/AttributionClient.h"
#include "support/EventReader.h"
#include "support/ExpectedErrors.h"
#include "support/GameTest.h"

namespace yard {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr int kGold = static_cast<int>(MoneyType::Gold);
constexpr rlim_t kLimit = 200;
/// Those that are added to, each already past the limit as an old log would be.
constexpr const char* kAddedTo[] = {"game.log", "analytics.jsonl", "attribution.jsonl"};
/// The save's two copies.
constexpr const char* kSaves[] = {"preferences.json", "preferences.last-good.json"};

class FileSizeLimitTest : public GameTest {
 protected:
  /// In a copy of the test's process: starts the game as a new process would, plays under the
  /// limit and then without it, and writes down what it saw.
  void PlayUnderTheLimit() {
    signal(SIGXFSZ, SIG_DFL);
    Restart();
    const LogOutput log(folder.Path() / "game.log");
    Lines lines;
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const ExpectedErrors errors;
    const auto texts = [this] {
      std::string all;
      for (const char* name : kSaves) all += folder.Read(name) + '\n';
      return all;
    };
    const std::string before = texts();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{kLimit, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    WriteToEachFile("under_the_limit");
    const std::optional<Preferences::Failure> failure = Store().CurrentFailure();
    const bool isKept = texts() == before;

    setrlimit(RLIMIT_FSIZE, &usual);
    WriteToEachFile("without_a_limit");
    lines.push_back(
        fmt::format("failed as on a full disk: {}", failure == Preferences::Failure::Disk));
    lines.push_back(fmt::format("kept whole: {}", isKept));
    lines.push_back(fmt::format("saved again: {}", !Store().CurrentFailure().has_value()));
    std::string report;
    for (const std::string& line : lines) report += line + '\n';
    reports.Write("report", report);
  }

  /// Earns a coin, which is saved, adds `mark` to the log and to each file of events, and
  /// reschedules the reminders.
  void WriteToEachFile(std::string_view mark) {
    Manager().AddItem(ItemType::Money, kGold, 1);
    GetWorld().Get<AnalyticsClient>().Send(mark, {});
    GetWorld().Get<AttributionClient>().Send(mark);
    LogMessage("{}", mark);
    GetWorld().NotifyPause(true);
  }

  TemporaryFolder reports;
};

TEST_F(FileSizeLimitTest, AWritePastItFailsAsOnAFullDiskAndPlayGoesOn) {
  Steps(6);
  Manager().AddItem(ItemType::Money, kGold, 1);
  GetWorld().NotifyPause(true);
  for (const char* name : kSaves) ASSERT_GT(folder.Read(name).size(), kLimit) << name;
  for (const char* name : kAddedTo) folder.Write(name, std::string(kLimit, '-') + '\n');
  const int gold = Manager().GetResourceGold();

  const pid_t copy = fork();
  ASSERT_GE(copy, 0);
  if (copy == 0) {
    try {
      PlayUnderTheLimit();
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(copy, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  ASSERT_EQ(WEXITSTATUS(status), 0);

  const std::string report = reports.Read("report");
  for (const char* seen :
       {"failed as on a full disk: true", "kept whole: true", "saved again: true"}) {
    EXPECT_THAT(report, HasSubstr(seen));
  }
  // Each writer met the limit, took it as a failure and went on.
  for (const char* name :
       {"preferences.json", "reminders.json", "analytics.jsonl", "attribution.jsonl"}) {
    EXPECT_THAT(report, ContainsRegex(std::string(name) + ".*File too large")) << name;
  }
  for (const char* name : kAddedTo) {
    const std::string text = folder.Read(name);
    EXPECT_THAT(text, Not(HasSubstr("under_the_limit"))) << name;
    EXPECT_THAT(text, HasSubstr("without_a_limit")) << name;
  }
  Restart();
  EXPECT_FALSE(Store().WasDamaged());
  EXPECT_EQ(Manager().GetResourceGold(), gold + 2);
}

}  // namespace
}  // namespace yard
