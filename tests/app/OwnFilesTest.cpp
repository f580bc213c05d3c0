// The files that the game adds to as it runs, beside the save.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/platform/LogOutput.h"
#include "services/analytics/AnalyticsClient.h"
#include "services/analytics/AttributionClient.h"
#include "support/GameTest.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

// Sets the tests' own lines apart from whatever else is logged or written.
constexpr std::string_view kLine = "a_line_of_our_own";

/// Each adds two lines of its own to its file, as one run of the game would.
const struct {
  const char* name;
  // The log is opened by its path, while the event files are reached through the world's clients,
  // so each entry uses one argument.
  void (*addTwoLines)(World& world, const fs::path& file);
} kFiles[] = {
    {"game.log",
     [](World& /*world*/, const fs::path& file) {
       // Made anew on each call, and alive for both messages.
       const LogOutput log(file);
       LogMessage("{}", kLine);
       LogMessage("{}", kLine);
     }},
    {"analytics.jsonl",
     [](World& world, const fs::path& /*file*/) {
       world.Get<AnalyticsClient>().Send(kLine, {});
       world.Get<AnalyticsClient>().Send(kLine, {});
     }},
    {"attribution.jsonl",
     [](World& world, const fs::path& /*file*/) {
       world.Get<AttributionClient>().Send(kLine);
       world.Get<AttributionClient>().Send(kLine);
     }},
};

/// Lets the files be made as open as the game asks.
class NoUmask {
 public:
  // The umask belongs to the whole process, so the earlier one is kept here and put back by the
  // destructor.
  NoUmask() : earlier(umask(0)) {}
  ~NoUmask() { umask(earlier); }
  NoUmask(const NoUmask&) = delete;
  NoUmask& operator=(const NoUmask&) = delete;

 private:
  mode_t earlier;
};

class OwnFilesTest : public GameTest {
 protected:
  void AddTwoLines(const auto& each) { each.addTwoLines(GetWorld(), folder.Path() / each.name); }

  // Counts logged lines that name the file. Those with kLine are left out, as they are the test's
  // own messages and not complaints.
  size_t CountComplaints(std::string_view name) const {
    return std::ranges::count_if(log, [&](const std::string& line) {
      return line.find(name) != line.npos && line.find(kLine) == line.npos;
    });
  }

  TemporaryFolder elsewhere;
  std::vector<std::string> log;
  LogListener listener{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(OwnFilesTest, ALinkPlantedAtTheirNameIsNeverWrittenThrough) {
  elsewhere.Write("theirs", "what was there\n");
  for (const auto& each : kFiles) {
    // One link leads to a file whose text would change, the other to nothing, where writing
    // through it would create a file.
    for (const char* target : {"theirs", "missing"}) {
      const fs::path file = folder.Path() / each.name;
      fs::remove(file);
      fs::create_symlink(elsewhere.Path() / target, file);
      // A new run has its one warning still to give. The log is cleared only afterwards, so that
      // lines from the restart do not count.
      Restart();
      log.clear();
      AddTwoLines(each);
      EXPECT_EQ(elsewhere.Read("theirs"), "what was there\n") << each.name;
      EXPECT_FALSE(fs::exists(elsewhere.Path() / "missing")) << each.name;
      EXPECT_TRUE(fs::is_symlink(file)) << each.name;
      // Two lines were refused, but only the first refusal is reported.
      EXPECT_EQ(CountComplaints(each.name), 1) << each.name << " to " << target;
    }
  }
}

TEST_F(OwnFilesTest, ANewFileIsThePlayersAloneAndLaterRunsAddToIt) {
  // A strict umask could hide a fault: 077 would turn a file asked for as 666 into 600, and the
  // check below would pass.
  const NoUmask open;
  for (const auto& each : kFiles) {
    AddTwoLines(each);
    // The second pair of lines comes from a new run and must join the first, not replace it: 2 + 2
    // = 4.
    Restart();
    AddTwoLines(each);
    const fs::path file = folder.Path() / each.name;
    EXPECT_EQ(fmt::format("{:o}", static_cast<unsigned>(fs::status(file).permissions())), "600")
        << each.name;
    const std::string text = folder.Read(each.name);
    size_t lines = 0;
    // Counts the mark and not the line breaks, so other lines in the file make no difference.
    for (size_t at = text.find(kLine); at != text.npos; at = text.find(kLine, at + 1)) ++lines;
    EXPECT_EQ(lines, 4) << each.name;
  }
}

}  // namespace
}  // namespace yard
