// The real game, started as root in a folder of another user's, as with `sudo -E`.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>

#include "engine/application/ContentFolder.h"
#include "engine/platform/Files.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/OtherUsers.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSecret = "ROOT_SECRET";

/// What stands at a name, and all that the test must see unchanged.
struct Standing {
  uid_t owner;
  gid_t group;
  mode_t mode;
  std::string text;
  bool operator==(const Standing&) const = default;
};

Standing StandingOf(const fs::path& file) {
  struct stat status {};
  lstat(file.c_str(), &status);
  return {status.st_uid, status.st_gid, status.st_mode, ReadWholeFile(file).value_or("")};
}

/// Whether `user` may start `game` and reach its content.
bool MayStart(uid_t user, const fs::path& game) {
  return AnswerAs(user, [&] {
           const fs::path content = game.parent_path() / "content";
           return std::string(
               access(game.c_str(), X_OK) == 0 && access(content.c_str(), R_OK | X_OK) == 0 ? "yes"
                                                                                            : "no");
         }) == "yes";
}

class RunAsRootTest : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "Only a run as root can become another user";
    fs::permissions(top.Path(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // A build in a folder that other users may not enter, as in root's home, is copied out.
    if (!MayStart(UnknownUser(0), game)) {
      const fs::path copy = top.Path() / "game";
      ASSERT_EQ(std::system(fmt::format("mkdir '{0}' && cp -R '{1}/brawlyard' '{1}/content' '{0}' "
                                        "&& chmod -R a+rX '{0}'",
                                        copy.string(), game.parent_path().string())
                                .c_str()),
                0);
      game = copy / "brawlyard";
      ASSERT_TRUE(MayStart(UnknownUser(0), game));
    }
  }

  /// The player's empty folder for the save, as they would have made it.
  void MakeFolder(uid_t player) {
    fs::remove_all(Home());
    for (const fs::path& folder : {Home(), Folder()}) {
      fs::create_directory(folder);
      ASSERT_EQ(chown(folder.c_str(), player, player), 0);
      ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
    }
  }

  /// A file outside the player's folder, with a text of its own. Root's are open to root's group,
  /// which the player must not keep; another user's may be read.
  fs::path Target(std::string_view name, uid_t owner, std::string_view text) {
    const fs::path file = top.Path() / name;
    top.Write(name, text);
    EXPECT_EQ(chown(file.c_str(), owner, owner), 0);
    EXPECT_EQ(chmod(file.c_str(), owner == 0 ? 0660 : 0644), 0);
    targets.push_back(file);
    return file;
  }

  /// Starts the game as root, in root's group as `sudo` leaves it, and lets it run until it stops,
  /// or until it has met the event file that it writes first. `wrapper` comes before it.
  int Play(std::string_view wrapper = "") {
    std::vector<Standing> before;
    for (const fs::path& target : targets) before.push_back(StandingOf(target));
    const std::string script = fmt::format(
        R"(cd '{}'; export XDG_DATA_HOME=$PWD/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
        https_proxy=127.0.0.1:1 no_proxy=; exec >output 2>&1
        setpriv --groups=0 -- {} timeout 60 '{}' & while kill -0 $! 2>/dev/null; do
          grep -q attribution.jsonl output || grep -qs _called home/brawlyard/attribution.jsonl &&
            break; sleep 0.02; done; kill $! 2>/dev/null; wait $!)",
        top.Path().string(), wrapper, game.string());
    const int status = std::system(script.c_str());
    output = top.Read("output");
    for (size_t each = 0; each < targets.size(); ++each) {
      EXPECT_EQ(StandingOf(targets[each]), before[each]) << targets[each];
    }
    ExpectNothingTaken();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// No text of a target's is found in the player's files, but for the targets' own links.
  void ExpectNothingTaken() const {
    for (const fs::directory_entry& each : fs::recursive_directory_iterator(Home())) {
      if (!each.is_regular_file() || each.is_symlink() ||
          std::ranges::any_of(targets, [&](const fs::path& target) {
            return fs::equivalent(target, each.path());
          })) {
        continue;
      }
      const std::string text = ReadWholeFile(each.path()).value_or("");
      EXPECT_EQ(text.find(kSecret), text.npos) << each.path();
      EXPECT_EQ(text.find("THEIRS"), text.npos) << each.path();
    }
  }

  /// Owned by the player, and made by the game.
  void ExpectTheirs(std::string_view name, uid_t player) const {
    struct stat status {};
    ASSERT_EQ(lstat((Folder() / name).c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_uid, player) << name;
    EXPECT_EQ(status.st_nlink, 1) << name;
  }

  fs::path Home() const { return top.Path() / "home"; }
  fs::path Folder() const { return Home() / "brawlyard"; }

  TemporaryFolder top;
  fs::path game = ProgramFolder() / "brawlyard";
  std::vector<fs::path> targets;
  std::string output;
};

/// A player that the system knows, beside `UnknownUser`, whom it does not.
const uid_t kNobody = 65534;

TEST_F(RunAsRootTest, ReadsNoStoreThroughALinkThatThePlayerMayNotFollow) {
  const std::pair<const char*, std::string> roots[] = {
      {"whole",
       fmt::format(R"({{"Token": "{0}_TOKEN", "SoundSetting": {{"a": "{0}_DEEP"}}}})", kSecret)},
      {"damaged", fmt::format(R"({{"Token": "{0}_TOKEN", "SoundSetting": )", kSecret)},
  };
  for (const uid_t player : {UnknownUser(0), kNobody}) {
    for (const char* copy : {"preferences.json", "preferences.last-good.json"}) {
      for (const auto& [kind, text] : roots) {
        SCOPED_TRACE(fmt::format("{} to a {} file, for {}", copy, kind, player));
        targets.clear();
        MakeFolder(player);
        fs::create_symlink(Target(kind, 0, text), Folder() / copy);
        EXPECT_EQ(Play(), 1) << output;
        EXPECT_THAT(output, testing::HasSubstr(
                                fmt::format("{} cannot be read: {}", copy, std::strerror(EACCES))));
        EXPECT_TRUE(fs::is_symlink(Folder() / copy));
        ExpectTheirs("game.log", player);
      }
    }
  }
}

TEST_F(RunAsRootTest, AddsToNoFileOfAnotherUsersThroughAHardLink) {
  const uid_t third = UnknownUser(1);
  for (const uid_t player : {UnknownUser(0), kNobody}) {
    for (const uid_t owner : {third, uid_t{0}}) {
      SCOPED_TRACE(fmt::format("hard links to files of {}, for {}", owner, player));
      targets.clear();
      MakeFolder(player);
      for (const char* name : {"game.log", "attribution.jsonl", "analytics.jsonl"}) {
        const std::string text = fmt::format("THEIRS {} {}\n", owner, name);
        fs::create_hard_link(Target(fmt::format("{}-{}", owner, name), owner, text),
                             Folder() / name);
      }
      EXPECT_EQ(Play(), 0) << output;
      EXPECT_THAT(output, testing::HasSubstr("Cannot write events to"));
      for (const char* made : {"preferences.json", "preferences.last-good.json"}) {
        ExpectTheirs(made, player);
      }
    }
  }
}

TEST_F(RunAsRootTest, ARootThatCannotBecomeThePlayerChangesNothing) {
  const struct {
    const char* wrapper;
    gid_t group;
  } cases[] = {
      {"setpriv --bounding-set -setuid,-setgid --inh-caps -setuid,-setgid --", UnknownUser(0)},
      // A user unknown to the system, whose folder is in root's group, would keep root's group.
      {"", 0},
  };
  for (const auto& [wrapper, group] : cases) {
    SCOPED_TRACE(wrapper);
    MakeFolder(UnknownUser(0));
    ASSERT_EQ(chown(Folder().c_str(), UnknownUser(0), group), 0);
    EXPECT_EQ(Play(wrapper), 1);
    EXPECT_THAT(output, testing::HasSubstr(
                            fmt::format("Cannot run as the owner of {}", Folder().string())));
    EXPECT_TRUE(fs::is_empty(Folder()));
  }
}

TEST_F(RunAsRootTest, AFolderOfRootsInOneOfThePlayersIsUsedAsThePlayer) {
  // The player could put anything in its place.
  MakeFolder(UnknownUser(0));
  ASSERT_EQ(chown(Folder().c_str(), 0, 0), 0);
  EXPECT_EQ(Play(), 1);
  EXPECT_THAT(output, testing::HasSubstr(fmt::format("Cannot enter the folder {}: {}",
                                                     Folder().string(), std::strerror(EACCES))));
  EXPECT_TRUE(fs::is_empty(Folder()));
}

}  // namespace
}  // namespace yard
