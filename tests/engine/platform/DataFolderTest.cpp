// Taking the folder of the save: one game at a time, and a plain reason where it cannot be had.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstring>

#include "engine/platform/DataFolder.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/OtherUsers.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

/// "held", or why a game could not take the folder.
std::string Take(const fs::path& folder) {
  try {
    const DataFolder taken(folder);
    return "held";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

class DataFolderTakenTest : public testing::Test {
 protected:
  DataFolderTakenTest() {
    // Where other users may reach it; their own folders come below.
    fs::permissions(parent.Path(), fs::perms::owner_all | fs::perms::others_exec);
  }

  /// A folder of the player's in `mode`, or for `mode` 0 nothing at all.
  fs::path Folder(std::string_view name, mode_t mode) const {
    const fs::path folder = parent.Path() / name;
    if (mode != 0) {
      fs::create_directory(folder);
      EXPECT_EQ(chown(folder.c_str(), player, player), 0);
      EXPECT_EQ(chmod(folder.c_str(), mode), 0);
    }
    return folder;
  }

  ~DataFolderTakenTest() override {
    // So that a player who is not root can remove them.
    for (const fs::directory_entry& each : fs::directory_iterator(parent.Path())) {
      if (!each.is_symlink()) chmod(each.path().c_str(), 0700);
    }
  }

  uid_t player = geteuid() == 0 ? UnknownUser(0) : geteuid();
  TemporaryFolder parent;
};

TEST_F(DataFolderTakenTest, IsHeldByOneGameAtATimeWhateverItsMode) {
  const struct {
    mode_t mode;
    const char* second;
  } cases[] = {
      {0700, "already running"},
      // Entered and written, but not listed.
      {0300, "already running"},
      // Listed but not written, as on a read-only disk.
      {0500, "already running"},
  };
  for (const auto& [mode, second] : cases) {
    SCOPED_TRACE(fmt::format("{:o}", mode));
    const fs::path folder = Folder(fmt::format("{:o}", mode), mode);
    const std::string answers = AnswerAs(player, [&] {
      std::string taken;
      {
        const DataFolder first(folder);
        taken = Take(folder);
      }
      // The lock ends with the first game.
      return taken + " then " + Take(folder);
    });
    EXPECT_THAT(answers, testing::HasSubstr(second));
    EXPECT_THAT(answers, testing::EndsWith(" then held"));
  }
}

TEST_F(DataFolderTakenTest, StopsWhereItCannotBeHeld) {
  // Entered, but neither listed nor written: no lock can be had.
  const fs::path folder = Folder("entered", 0100);
  EXPECT_EQ(AnswerAs(player, [&] { return Take(folder); }),
            fmt::format("Cannot make sure that no other copy of the game is using {}: {}",
                        folder.string(), std::strerror(EACCES)));
}

TEST_F(DataFolderTakenTest, NamesTheFolderThatCannotBeMadeOrEntered) {
  parent.Write("file", "a file");
  fs::create_symlink("loop", parent.Path() / "loop");
  fs::create_symlink("missing", parent.Path() / "gone");
  const struct {
    fs::path folder;
    const char* fault;
    fs::path named;
    int reason;
  } cases[] = {
      {parent.Path() / "file/game", "enter", parent.Path() / "file", ENOTDIR},
      {Folder("closed", 0600) / "game", "enter", parent.Path() / "closed", EACCES},
      {Folder("shut", 0600), "enter", parent.Path() / "shut", EACCES},
      {Folder("unwritten", 0500) / "new/game", "make", parent.Path() / "unwritten/new", EACCES},
      {parent.Path() / "loop/game", "enter", parent.Path() / "loop", ELOOP},
      {parent.Path() / "gone", "enter", parent.Path() / "gone", ENOENT},
  };
  for (const auto& [folder, fault, named, reason] : cases) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(
        AnswerAs(player, [&] { return Take(folder); }),
        fmt::format("Cannot {} the folder {}: {}", fault, named.string(), std::strerror(reason)));
  }
  EXPECT_FALSE(fs::exists(parent.Path() / "missing"));
  EXPECT_TRUE(fs::is_empty(parent.Path() / "unwritten"));
}

}  // namespace
}  // namespace yard
