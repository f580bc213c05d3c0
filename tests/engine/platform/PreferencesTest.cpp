/*
 * Puts chosen bytes into a temporary folder, opens Preferences on it and checks the values read,
 * the files set aside and what the next flush leaves. Opening reads the store, falls back on the
 * last good copy for what it cannot take from it, and moves a damaged store to a numbered name;
 * Flush then writes the store and the copy. Failing disks are imitated by scoped objects, so where
 * their scope ends decides which calls they touch. Two tests fork a child, one to lose its rights
 * and one to be killed.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/Drafts.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/ExpectedErrors.h"
#include "support/FileFaults.h"

namespace yard {
namespace {

constexpr char kStore[] = "preferences.json";

namespace fs = std::filesystem;

// Equal to the store after a successful flush. Tests that need to tell the two apart overwrite one
// of them afterwards.
constexpr char kLastGood[] = "preferences.last-good.json";

class PreferencesTest : public testing::Test {
 protected:
  // The keys are those that the owner reads. They decide what is kept when the store holds more
  // than it may.
  Preferences Open(std::span<const std::string_view> keys = {}) const {
    return Preferences(folder.Path(), keys);
  }
  /// Every file in the folder, with its text.
  std::map<std::string, std::string> Files() const {
    // Compared as a whole map, this shows a file that was added, lost or changed. It reads each
    // entry as a file, so it suits folders without pipes or broken links.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      files[entry.path().filename().string()] = folder.Read(entry.path().filename());
    }
    return files;
  }
  // Leaves both the store and the last good copy holding this name. A failed assertion ends this
  // helper but not the test that called it.
  void Save(const std::string& name) const {
    Preferences preferences = Open();
    preferences.SetString("Name", name);
    ASSERT_TRUE(preferences.Flush());
  }

  TemporaryFolder folder;
};

TEST_F(PreferencesTest, KeepsWhatWasFlushedAndNothingElse) {
  Preferences first = Open();
  first.SetString("Name", "La \"Piñata\"\n");
  first.SetInt("Sound", -3);
  first.Flush();
  first.SetInt("Unflushed", 1);

  // Opened while the first is still alive, so nothing but the flush can have brought the values
  // over.
  const Preferences second = Open();
  EXPECT_EQ(second.GetString("Name"), "La \"Piñata\"\n");
  EXPECT_EQ(second.GetInt("Sound", 1), -3);
  EXPECT_EQ(second.GetInt("Unflushed", 7), 7);
  EXPECT_EQ(second.GetInt("Name", 7), 7);
  EXPECT_EQ(second.GetString("Sound", "none"), "none");
  EXPECT_FALSE(second.WasDamaged());
}

TEST_F(PreferencesTest, SetsEachUnreadableStoreAsideAndUsesTheLastGoodCopy) {
  Save("Pip");
  const std::string damages[] = {
      "", R"({"Name": "Mar)", R"(["Name"])", R"({"Name": )" + std::string(1'000'000, '['),
      R"({"Name": "Pip"} {})",
      // A key given so often that each of its values could not be kept apart.
      [] {
        // Sixteen numbers and then "Hex" make seventeen values for one key. The text is sound
        // JSON, yet the name has to come from the last good copy.
        std::string many = "{";
        for (int i = 0; i < 16; ++i) many += R"("Name": )" + std::to_string(i) + ",";
        return many + R"("Name": "Hex"})";
      }(),
      R"({"Name": "Pip",})"};
  int count = 0;
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 20));
    folder.Write(kStore, damage);

    const Preferences preferences = Open();
    EXPECT_TRUE(preferences.WasDamaged());
    EXPECT_EQ(preferences.GetString("Name"), "Pip");
    // Earlier damaged files stay in the folder, so the number rises by one with each round.
    EXPECT_EQ(folder.Read("preferences.damaged-" + std::to_string(++count) + ".json"), damage);
    // The first opening has already dealt with the damage, so a second one finds nothing wrong.
    EXPECT_FALSE(Open().WasDamaged());
  }
}

TEST_F(PreferencesTest, ACopyThatCannotBeOpenedOrReadStopsTheRunAndChangesNothing) {
  Save("Pip");
  // Now the store says "Mo" and the copy "Pip". Reading "Mo" at the end proves that the copy was
  // not put in the store's place.
  folder.Write(kStore, R"({"Name": "Mo"})");
  const auto before = Files();
  using Call = FileFault::Call;
  // These are failures to reach the bytes, not bad bytes. Treating them as damage would set aside
  // a save that may be perfectly good, so opening throws instead.
  const struct {
    FileFault::Call call;
    const char* file;
    int error;
  } cases[] = {{Call::Open, kStore, EACCES}, {Call::Open, kLastGood, EIO},
               {Call::Read, kStore, EIO},    {Call::Read, kLastGood, EIO},
               {Call::Open, kStore, EMFILE}, {Call::Open, kStore, ENOTDIR}};
  for (const auto& refused : cases) {
    const std::string reason =
        fmt::format("{} cannot be read: {}", refused.file, strerror(refused.error));
    SCOPED_TRACE(reason);
    {
      // Ends with this block, before Files() reads the same names, which would otherwise meet the
      // failure too.
      const FileFault fault(refused.call, std::string("/") + refused.file, refused.error);
      const ExpectedErrors errors;
      try {
        Open();
        ADD_FAILURE() << "it went on";
      } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(reason));
      }
      EXPECT_TRUE(errors.Mention(reason));
    }
    EXPECT_EQ(Files(), before);
  }
  EXPECT_EQ(Open().GetString("Name"), "Mo");
}

TEST_F(PreferencesTest, AUserWhoMayNotReadTheSaveIsStoppedAndNothingIsChanged) {
  Save("Pip");
  const auto before = Files();
  const bool isRoot = geteuid() == 0;
  // Mode bits do not stop root, so root's child changes its user instead and the file is left as
  // it is.
  if (!isRoot) fs::permissions(folder.Path() / kStore, fs::perms::none);
  const pid_t player = fork();
  ASSERT_GE(player, 0);
  if (player == 0) {
    // Root's files, and a folder of root's, as a run with sudo leaves them.
    constexpr uid_t kNobody = 65534;
    // The group goes first, because a process that has given up root may no longer change it.
    if (isRoot && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    const ExpectedErrors errors;
    try {
      Open();
    } catch (const std::runtime_error& error) {
      // The child answers through its exit code: 0 for the expected refusal, 1 for another reason,
      // 2 if the store opened and 3 if root could not be given up. _exit skips destructors, so the
      // child does not delete the folder that its parent still uses.
      _exit(std::string_view(error.what()).find("Permission denied") == std::string_view::npos);
    }
    _exit(2);
  }
  int status = 0;
  waitpid(player, &status, 0);
  // Gives the owner access again, so that Files() can read the store.
  fs::permissions(folder.Path() / kStore, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Files(), before);
}

TEST_F(PreferencesTest, ADamagedStoreGoesOnFromEveryMemberReadWhole) {
  const std::string whole = R"({"Sound": 1, "Name": "Pip", "Deep": {"a": [1, "}"]}, "Level": 12})";
  // The number of bytes needed to hold the text up to the end of the value's first occurrence. For
  // "1" that is 11: a cut at 11 still reads as unset, since the number might have been 12, and a
  // cut at 12 includes the comma and gives 1.
  const auto end = [&](std::string_view value) { return whole.find(value) + value.size(); };
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE(whole.substr(0, cut));
    // Frees the first number, so each round finds its file under the same name.
    fs::remove(folder.Path() / "preferences.damaged-1.json");
    folder.Write(kStore, whole.substr(0, cut));
    const Preferences preferences = Open();
    EXPECT_TRUE(preferences.WasDamaged());
    // A word might have gone on, so it needs a byte after it.
    EXPECT_EQ(preferences.GetInt("Sound", 7), cut > end("1") ? 1 : 7);
    EXPECT_EQ(preferences.GetString("Name"), cut >= end("\"Pip\"") ? "Pip" : "");
    // Counts as whole only at its own closing brace. The brace inside the string must not end it
    // early.
    EXPECT_EQ(preferences.GetText("Deep").others.size(), cut >= end("]}") ? 1 : 0);
    // The longest cut stops right after the 12, with no byte to show that the number is over, so
    // Level is not taken in any round.
    EXPECT_EQ(preferences.GetInt("Level", 7), 7);
    EXPECT_EQ(folder.Read("preferences.damaged-1.json"), whole.substr(0, cut));
  }
  // Here the object itself is complete and only something after it is wrong, so its members are
  // kept while the file still counts as damaged.
  for (const std::string& tail :
       std::vector<std::string>{"x", "}", ",", " {}", "\xff", std::string(4096, '\0')}) {
    SCOPED_TRACE(tail.substr(0, 4));
    fs::remove(folder.Path() / "preferences.damaged-1.json");
    folder.Write(kStore, whole + tail);
    const Preferences preferences = Open();
    EXPECT_TRUE(preferences.WasDamaged());
    EXPECT_EQ(preferences.GetInt("Sound"), 1);
    EXPECT_EQ(preferences.GetInt("Level"), 12);
    EXPECT_EQ(preferences.GetString("Name"), "Pip");
    EXPECT_EQ(folder.Read("preferences.damaged-1.json"), whole + tail);
  }
}

TEST_F(PreferencesTest, AKeyGivenTooOftenTakesItsValueFromTheLastGoodCopy) {
  {
    Preferences preferences = Open();
    preferences.SetInt("Sound", 5);
    ASSERT_TRUE(preferences.Flush());
  }
  std::string many = R"({"Name": "Mo", )";
  // Seventeen values, 0 to 16, for one key. Name before them and Level after them must still come
  // from the store, and Sound alone from the copy.
  for (int i = 0; i < 17; ++i) many += fmt::format(R"("Sound": {}, )", i);
  folder.Write(kStore, many + R"("Level": 2})");
  const std::string copy = folder.Read(kLastGood);
  const Preferences preferences = Open();
  // Its owner has yet to judge what the store held.
  EXPECT_EQ(folder.Read(kLastGood), copy);
  EXPECT_TRUE(preferences.WasDamaged());
  EXPECT_EQ(preferences.GetString("Name"), "Mo");
  EXPECT_EQ(preferences.GetInt("Level"), 2);
  EXPECT_EQ(preferences.GetInt("Sound"), 5);
  // The first of them are still offered to their owner.
  EXPECT_EQ(preferences.GetText("Sound").others.size(), 17);
}

TEST_F(PreferencesTest, AStoreLongerThanAPlayersIsReadOnlyForItsOwnersKeys) {
  constexpr std::array<std::string_view, 3> kKeys{"UserData", "Sound", "Name"};
  // Members such as "k0000007":7, numbered so that a test can tell which of them survived.
  const auto strays = [](int from, int count) {
    std::string text;
    for (int i = from; i < from + count; ++i) text += fmt::format(R"("k{:07}":{},)", i, i);
    return text;
  };
  // Before the profile, and well after it, where nothing more is read.
  const std::string text = "{" + strays(0, 300'000) + R"("Sound": 0, )" + strays(300'000, 200'000) +
                           R"("UserData": "{\"countSpin\":4}", )" + strays(500'000, 200'000) +
                           R"("Name": "Mo", "Level": 3})";
  ASSERT_GT(text.size(), 6'000'000);
  folder.Write(kStore, text);
  Preferences preferences = Open(kKeys);
  EXPECT_TRUE(preferences.WasDamaged());
  // Found although some 8.9 million bytes come before it.
  EXPECT_EQ(preferences.GetString("UserData"), R"({"countSpin":4})");
  EXPECT_EQ(preferences.GetInt("Sound", 7), 0);
  // An owner's key too, but it lies more than 12 million bytes in, past the point where reading
  // stops.
  EXPECT_EQ(preferences.GetString("Name"), "");
  // Near the very start, yet dropped because it is not one of the owner's keys.
  EXPECT_EQ(preferences.GetInt("k0000001", 7), 7);
  EXPECT_EQ(folder.Read("preferences.damaged-1.json"), text);
  ASSERT_TRUE(preferences.Flush());
  EXPECT_FALSE(Open(kKeys).WasDamaged());

  // Within the limit, it keeps its owner's keys and the first of the others.
  folder.Write(kStore, "{" + strays(0, 100) + R"("Name": "Mo", "Sound": 1})");
  const Preferences few = Open(kKeys);
  EXPECT_TRUE(few.WasDamaged());
  EXPECT_EQ(few.GetString("Name"), "Mo");
  EXPECT_EQ(few.GetInt("Sound"), 1);
  // The first 64 strays, 0 to 63, are kept and number 64 is not. Name and Sound come after all of
  // them and are kept as the owner's.
  EXPECT_EQ(few.GetInt("k0000063", 7), 63);
  EXPECT_EQ(few.GetInt("k0000064", 7), 7);
}

TEST_F(PreferencesTest, AStoreIsKeptWithinWhatItCanWriteBack) {
  constexpr std::array<std::string_view, 1> kKeys{"UserData"};
  // Each byte that is not UTF-8 is written back as the three of U+FFFD.
  const std::string junk(1'500'000, '\xff');
  const std::string text = R"({"Junk": ")" + junk + R"(", "Name": "Mo", "UserData": "Pip"})";
  // The file as it stands is under 4 MiB, but its junk would take 4,500,000 bytes once written
  // back. The length after writing is what has to count, or the next opening would refuse the
  // game's own file.
  ASSERT_LT(text.size(), 4 << 20);
  folder.Write(kStore, text);
  Preferences preferences = Open(kKeys);
  EXPECT_TRUE(preferences.WasDamaged());
  EXPECT_EQ(preferences.GetString("UserData"), "Pip");
  EXPECT_EQ(preferences.GetString("Name"), "Mo");
  EXPECT_EQ(preferences.GetString("Junk"), "");
  EXPECT_EQ(folder.Read("preferences.damaged-1.json"), text);
  ASSERT_TRUE(preferences.Flush());
  EXPECT_FALSE(Open(kKeys).WasDamaged());

  // A value that grows takes the room of those that nothing reads, and the file that held them is
  // kept.
  folder.Write(kStore, R"({"Junk": ")" + std::string(3'000'000, 'a') + R"(", "UserData": "Pip"})");
  const std::string full = folder.Read(kStore);
  Preferences growing = Open(kKeys);
  EXPECT_FALSE(growing.WasDamaged());
  // Together with the 3,000,000 bytes of Junk this passes 4,194,304. Junk is neither among the
  // owner's keys nor set by it, so it gives way.
  growing.SetString("Name", std::string(2'000'000, 'b'));
  ASSERT_TRUE(growing.Flush());
  // Number 1 was taken by the junk file earlier in this test.
  EXPECT_EQ(folder.Read("preferences.damaged-2.json"), full);
  EXPECT_EQ(Open(kKeys).GetString("Junk"), "");
  EXPECT_EQ(Open(kKeys).GetString("UserData"), "Pip");
  // But none that is read or set.
  const ExpectedErrors errors;
  // With the name's 2,000,000 bytes this is again too long, but both values were set by the owner.
  // Nothing may be dropped, so the flush is refused.
  growing.SetString("UserData", std::string(2'500'000, 'c'));
  EXPECT_FALSE(growing.Flush());
  EXPECT_EQ(growing.CurrentFailure(), Preferences::Failure::TooLong);

  // Just within the limit as it is written, it is whole.
  const std::string within(((4 << 20) - 17) / 3, '\xff');
  folder.Write(kStore, R"({"Junk": ")" + within + R"("})");
  EXPECT_FALSE(Open(kKeys).WasDamaged());
  folder.Write(kStore, R"({"Junk": ")" + within + "\xff\"}");
  EXPECT_TRUE(Open(kKeys).WasDamaged());
}

TEST_F(PreferencesTest, WhatIsNoPlainFileAtTheNameIsSetAsideAndTheLastGoodCopyUsed) {
  Save("Pip");
  const fs::path store = folder.Path() / kStore;
  using Make = void (*)(const fs::path&);
  // A folder, a pipe, a link to nothing and a link to itself. Opening the pipe in the ordinary way
  // would wait for a writer that does not come.
  const Make kinds[] = {
      [](const fs::path& at) { fs::create_directory(at); },
      [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
      [](const fs::path& at) { fs::create_symlink(at.parent_path() / "nothing", at); },
      [](const fs::path& at) { fs::create_symlink(at, at); }};
  int count = 0;
  for (const Make make : kinds) {
    SCOPED_TRACE(count);
    fs::remove(store);
    make(store);
    const Preferences preferences = Open();
    EXPECT_TRUE(preferences.WasDamaged());
    EXPECT_EQ(preferences.GetString("Name"), "Pip");
    // Looks at the entry itself. Following the link to nothing would report that the file is
    // missing, although the link was kept.
    EXPECT_TRUE(fs::exists(
        fs::symlink_status(folder.Path() / fmt::format("preferences.damaged-{}.json", ++count))));
    EXPECT_FALSE(Open().WasDamaged());
  }
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsUnsetAndTheRestIsKept) {
  folder.Write(kStore, R"({"Sound": true, "A": null, "B": 1.5, "C": {"D": 1}, "E": [["F"]],)"
                       R"( "G": 18446744073709551615, "Name": "Pip", "Level": -2})");
  Preferences preferences = Open();
  EXPECT_FALSE(preferences.WasDamaged());
  EXPECT_EQ(preferences.GetString("Name"), "Pip");
  EXPECT_EQ(preferences.GetInt("Level"), -2);
  // D and F are names nested inside C and E, and must not be found as if they stood at the top.
  for (const char* key : {"Sound", "A", "B", "C", "D", "E", "F", "G"}) {
    EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
    EXPECT_EQ(preferences.GetString(key, "unset"), "unset") << key;
  }
  preferences.SetInt("Sound", 0);
  ASSERT_TRUE(preferences.Flush());
  // Members come out sorted by key, and those of a type that cannot be read back are gone. Sound,
  // a boolean before, is kept because it has since been set.
  EXPECT_EQ(folder.Read(kStore), "{\n  \"Level\": -2,\n  \"Name\": \"Pip\",\n  \"Sound\": 0\n}\n");
}

TEST_F(PreferencesTest, AKeyGivesItsOwnerEveryValueThatItHeld) {
  using Text = Preferences::Text;
  struct Case {
    std::string members;
    Text expected;
  };
  // The last value is the text if it is a string; the rest go to the others in order. An earlier
  // string is given without quotes, anything else just as it was written. So "Pip" followed by
  // true has no text, and both values are among the others.
  const Case cases[] = {
      {R"("Name": "Pip")", {"Pip", {}}},
      {R"("Name": 5)", {std::nullopt, {"5"}}},
      {R"("Name": null)", {std::nullopt, {"null"}}},
      {R"("Name": {"a": [1, "b"]})", {std::nullopt, {R"({"a": [1, "b"]})"}}},
      {R"("Name": "Pip", "Name": true)", {std::nullopt, {"Pip", "true"}}},
      {R"("Name": [2], "Name": "Pip")", {"Pip", {"[2]"}}},
      {R"("Name": "Pip", "Name": "Hexie")", {"Hexie", {"Pip"}}},
      {R"("Other": 1)", {}},
  };
  for (const Case& stored : cases) {
    SCOPED_TRACE(stored.members);
    folder.Write(kStore, "{" + stored.members + "}");
    folder.Write("preferences.last-good.json", "{" + stored.members + "}");
    Preferences preferences = Open();
    for (const Text& text : {preferences.GetText("Name"), preferences.GetLastGoodText("Name")}) {
      EXPECT_EQ(text.text, stored.expected.text);
      EXPECT_EQ(text.others, stored.expected.others);
    }
    preferences.SetString("Name", "Mo");
    // Setting a key settles it, so the older values are no longer offered.
    EXPECT_TRUE(preferences.GetText("Name").others.empty());
    ASSERT_TRUE(preferences.Flush());
    EXPECT_EQ(Open().GetString("Name"), "Mo");
  }
}

TEST_F(PreferencesTest, AnUnreadableLastGoodCopyIsKeptBeforeItIsReplaced) {
  Save("Pip");
  folder.Write("preferences.last-good.json", "{\"Name\": \"Hex");
  Preferences preferences = Open();
  // Damage to the copy alone does not count as damage to the store, which was read whole.
  EXPECT_FALSE(preferences.WasDamaged());
  EXPECT_EQ(preferences.GetLastGoodText("Name").text, std::nullopt);
  preferences.SetString("Name", "Mo");
  ASSERT_TRUE(preferences.Flush());
  EXPECT_EQ(folder.Read("preferences.last-good.damaged-1.json"), "{\"Name\": \"Hex");
  EXPECT_EQ(Open().GetLastGoodText("Name").text, "Mo");

  // And when the store is unreadable too, both are kept.
  folder.Write(kStore, "[");
  folder.Write("preferences.last-good.json", "]");
  EXPECT_TRUE(Open().WasDamaged());
  EXPECT_EQ(folder.Read("preferences.damaged-1.json"), "[");
  // The store and its copy are numbered apart: this is the copy's second damaged file but the
  // store's first.
  EXPECT_EQ(folder.Read("preferences.last-good.damaged-2.json"), "]");
}

TEST_F(PreferencesTest, AReportedFailureCountsAsAFailedFlush) {
  Preferences preferences = Open();
  const ExpectedErrors errors;
  preferences.ReportFailure("too long", Preferences::Failure::TooLong);
  preferences.ReportFailure("too long", Preferences::Failure::TooLong);
  // A failure repeated before anything succeeds is still the same spell. The flush that works ends
  // it, and the next report opens a second.
  EXPECT_EQ(preferences.FailureSpells(), 1);
  EXPECT_TRUE(errors.Mention("too long"));
  ASSERT_TRUE(preferences.Flush());
  preferences.ReportFailure("too long", Preferences::Failure::TooLong);
  EXPECT_EQ(preferences.FailureSpells(), 2);
}

TEST_F(PreferencesTest, AValueThatCannotBeReadAsItStandsCostsItselfAlone) {
  // Four troubles in sound JSON: nesting 100,000 deep, a number too large for a double, half of a
  // surrogate pair, and bytes that are not UTF-8 in a value and in a key. A parser that recursed
  // for every bracket could run out of stack here.
  folder.Write(kStore,
               "{\"Deep\": " + std::string(100'000, '[') + std::string(100'000, ']') +
                   ", \"Sound\": 1e400, \"Level\": 3, \"Name\": \"Pi\\ud800p\xff\", \"\xfe\": 1}");
  const Preferences preferences = Open();
  EXPECT_FALSE(preferences.WasDamaged());
  EXPECT_EQ(preferences.GetInt("Level"), 3);
  EXPECT_EQ(preferences.GetInt("Sound", 7), 7);
  EXPECT_EQ(preferences.GetText("Sound").others, std::vector<std::string>{"1e400"});
  // A string reads mended, and its owner is given its text as it stood, to keep.
  const Preferences::Text name = preferences.GetText("Name");
  EXPECT_EQ(name.text, "Pi\uFFFDp\uFFFD");
  EXPECT_EQ(name.others, std::vector<std::string>{"\"Pi\\ud800p\xff\""});
}

TEST_F(PreferencesTest, AHugeStoreIsSetAsideUnread) {
  // 64 GiB, made by stretching the file rather than writing it. Reading it in would exhaust memory
  // or time, and finding the full size under the new name shows that it was moved and not cut.
  constexpr uintmax_t kHuge = uintmax_t{1} << 36;
  folder.Write(kStore, "{}");
  std::filesystem::resize_file(folder.Path() / kStore, kHuge);

  EXPECT_TRUE(Open().WasDamaged());
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "preferences.damaged-1.json"), kHuge);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedLeavesTheOldFileAndIsTriedAgain) {
  Save("Pip");
  Preferences preferences = Open();
  preferences.SetString("Name", "Hexie");
  const ExpectedErrors errors;

  // The temporary lives to the end of this statement, so the disk is full for this flush and has
  // room again on the next line.
  const bool wasSaved = (FullDisk(), preferences.Flush());
  EXPECT_FALSE(wasSaved);
  // The name in the message is a draft's. The text is first written beside the store, which is why
  // the old file is still whole.
  EXPECT_TRUE(errors.Mention("Could not save " + (folder.Path() / kStore).string() + ".draft-"));
  EXPECT_EQ(preferences.CurrentFailure(), Preferences::Failure::Disk);
  EXPECT_EQ(Open().GetString("Name"), "Pip");

  // Nothing was set in between, so the failed flush must have left its change waiting.
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(preferences.CurrentFailure(), std::nullopt);
  EXPECT_EQ(Open().GetString("Name"), "Hexie");

  // What would be longer than is read back is refused for that, and says so.
  preferences.SetString("Name", std::string(5 << 20, 'a'));
  EXPECT_FALSE(preferences.Flush());
  EXPECT_EQ(preferences.CurrentFailure(), Preferences::Failure::TooLong);
  EXPECT_TRUE(errors.Mention("longer than the 4194304 that are read back"));
  EXPECT_EQ(Open().GetString("Name"), "Hexie");
}

TEST_F(PreferencesTest, AFolderThatCannotBeSyncedIsADiskThatDoesNotDoIt) {
  // A file system that refuses to sync a folder, and a folder that may be entered and written but
  // not read (mode 0300), which cannot be opened to be synced.
  const std::string where = fs::canonical(folder.Path()).string();
  // Both cases must let three flushes in a row succeed, with the copy kept equal to the store, and
  // mention the missing sync in the log once rather than each time.
  for (const auto& [call, ending, error] :
       {std::tuple(FileFault::Call::Sync, where, EINVAL),
        std::tuple(FileFault::Call::Open, folder.Path().string(), EACCES)}) {
    Save("Pip");
    std::vector<std::string> log;
    const LogListener listener([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    Preferences preferences = Open();
    {
      const FileFault unsynced(call, ending, error);
      for (const char* name : {"Hexie", "Mo", "Zed"}) {
        preferences.SetString("Name", name);
        EXPECT_TRUE(preferences.Flush()) << name << " " << error;
        EXPECT_EQ(preferences.CurrentFailure(), std::nullopt);
        EXPECT_EQ(Open().GetString("Name"), name);
        EXPECT_EQ(folder.Read(kLastGood), folder.Read(kStore)) << name;
      }
    }
    EXPECT_EQ(std::ranges::count_if(log,
                                    [&](const std::string& line) {
                                      return line.find(folder.Path().string()) !=
                                                 std::string::npos &&
                                             line.find("sync") != std::string::npos;
                                    }),
              1)
        << error;
  }

  // Any other failure to sync is a failure to save.
  const FileFault failing(FileFault::Call::Sync, where, EIO);
  const ExpectedErrors errors;
  Preferences preferences = Open();
  preferences.SetString("Name", "Lost");
  EXPECT_FALSE(preferences.Flush());
  EXPECT_EQ(preferences.CurrentFailure(), Preferences::Failure::Disk);
  EXPECT_TRUE(errors.Mention("Could not save " + folder.Path().string() + ": Input/output error"));
}

TEST_F(PreferencesTest, ADamagedTextIsNotOverwrittenUntilItHasBeenKept) {
  Save("Pip");
  // Sound JSON, so the store is not damaged. It is the owner that judges the value to be a
  // scribble and sets it aside.
  folder.Write(kStore, R"({"Name": "a long scribble"})");
  Preferences preferences = Open();
  const ExpectedErrors errors;
  {
    const FullDisk full;
    // Fails for lack of room, and the flush below would overwrite the last copy of the scribble.
    // The text therefore has to be remembered and written out first, once the disk has room.
    preferences.SetAside("Name", preferences.GetString("Name"));
  }
  preferences.SetString("Name", preferences.GetLastGoodText("Name").text.value());
  EXPECT_TRUE(preferences.Flush());

  EXPECT_EQ(folder.Read("Name.damaged-1.txt"), "a long scribble");
  EXPECT_EQ(Open().GetString("Name"), "Pip");
}

TEST_F(PreferencesTest, NothingFoundBesideTheStoreIsMetOrWrittenThrough) {
  using Obstacle = void (*)(const fs::path&, const fs::path&);
  // A symbolic link, a hard link and a folder, placed on names that a temporary file might be
  // given. Opening such a name for writing would change the victim through either link and fail on
  // the folder.
  const Obstacle obstacles[] = {
      [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); },
      [](const fs::path& to, const fs::path& at) { fs::create_hard_link(to, at); },
      [](const fs::path& /*to*/, const fs::path& at) { fs::create_directory(at); }};
  for (const Obstacle obstacle : obstacles) {
    folder.Write("victim", "untouched");
    for (const char* name : {"preferences.json.new", "preferences.last-good.json.new",
                             "Name.damaged-1.txt.new", "preferences.json.draft-AAAAAA"}) {
      fs::remove(folder.Path() / name);
      obstacle(folder.Path() / "victim", folder.Path() / name);
    }
    Preferences preferences = Open();
    preferences.SetAside("Name", "a scribble");
    preferences.SetString("Name", "Pip");
    ASSERT_TRUE(preferences.Flush());
    EXPECT_EQ(folder.Read("victim"), "untouched");
    EXPECT_EQ(Open().GetString("Name"), "Pip");
    EXPECT_EQ(folder.Read("Name.damaged-1.txt"), "a scribble");
    // The store must be a plain file of its own, not a link that leads to one.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / kStore)));
    // The next round expects its scribble under number 1 again.
    fs::remove(folder.Path() / "Name.damaged-1.txt");
  }
}

TEST_F(PreferencesTest, DraftsThatAStoppedRunLeftAreRemoved) {
  Save("Pip");
  // This and the next are leftovers, recognised by a known file name, ".draft-" and six letters or
  // digits. The folder of that form and the file with a longer ending are not the game's and stay.
  folder.Write("preferences.json.draft-Ab12Cd", "{\"Name\": \"Mo\"}");
  folder.Write("Name.damaged-1.txt.draft-000000", "a scribble");
  fs::create_directory(folder.Path() / "preferences.json.draft-ZZZZZZ");
  folder.Write("preferences.json.draft-long-name", "theirs");
  EXPECT_EQ(Open().GetString("Name"), "Pip");
  std::vector<std::string> names;
  for (const auto& [name, text] : Files()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"preferences.json", "preferences.json.draft-ZZZZZZ",
                                             "preferences.json.draft-long-name", kLastGood}));
}

TEST_F(PreferencesTest, OnlyDraftsOfTheGamesOwnFilesAreRemovedAndEachIsLogged) {
  Save("Pip");
  // Each misses the pattern in one way: a file that is not written through drafts, an ending of
  // five or seven characters or with an underscore, something before or after the known name, or a
  // damaged number that is absent or starts with zero.
  const std::vector<std::string> staying = {"notes.txt.draft-042025",
                                            "game.log.draft-042025",
                                            "analytics.jsonl.draft-042025",
                                            ".draft-042025",
                                            "preferences.json.draft-04202",
                                            "preferences.json.draft-0420251",
                                            "preferences.json.draft-04_025",
                                            "my preferences.json.draft-042025",
                                            "preferences.json.old.draft-042025",
                                            "preferences.damaged-1.json.draft-042025",
                                            "UserData.damaged-01.txt.draft-042025",
                                            "UserData.damaged-.txt.draft-042025",
                                            ".damaged-1.txt.draft-042025",
                                            "UserData.damaged-1.txt.bak.draft-042025",
                                            "reminders.json.draft-"};
  const std::vector<std::string> going = {
      "preferences.json.draft-Ab12Cd", "preferences.last-good.json.draft-zzzzzz",
      "reminders.json.draft-000000", "UserData.damaged-1.txt.draft-a1B2c3",
      "Name.damaged-12.txt.draft-XXXXXX"};
  for (const std::vector<std::string>* names : {&staying, &going}) {
    for (const std::string& name : *names) folder.Write(name, "kept by its owner");
  }
  // And every name that the maker can give each of those files.
  for (const char* file :
       {"preferences.json", "preferences.last-good.json", "reminders.json", "Key.damaged-3.txt"}) {
    for (int count = 0; count < 20; ++count) {
      // mkstemp replaces the end of the name in place and creates the file, which stays after the
      // close. This ties the removal to the names really produced and not just to those listed
      // above.
      std::string name = DraftTemplate(folder.Path() / file);
      close(mkstemp(name.data()));
    }
  }
  std::vector<std::string> log;
  const LogListener listener([&](LogLevel, std::string_view line) { log.emplace_back(line); });

  EXPECT_EQ(Open().GetString("Name"), "Pip");
  std::vector<std::string> names;
  for (const auto& [name, text] : Files()) names.push_back(name);
  std::vector<std::string> expected = staying;
  expected.insert(expected.end(), {kStore, kLastGood});
  std::ranges::sort(expected);
  EXPECT_EQ(names, expected);
  // Five listed drafts and 80 generated ones make 85 lines, so nothing else may be logged while
  // opening.
  EXPECT_EQ(log.size(), going.size() + 4 * 20);
  for (const std::string& name : going) {
    EXPECT_EQ(std::ranges::count_if(log,
                                    [&](const std::string& line) {
                                      return line.find((folder.Path() / name).string()) !=
                                             std::string::npos;
                                    }),
              1)
        << name;
  }
}

TEST_F(PreferencesTest, OnlyTheGamesOwnFilesAreWrittenThroughDrafts) {
  // A leftover draft of this file would not be recognised and removed, so the write is refused
  // before anything is created.
  EXPECT_THROW(ReplaceFile(folder.Path() / "notes.txt", "theirs"), std::invalid_argument);
  EXPECT_TRUE(Files().empty());
}

TEST_F(PreferencesTest, AKillWhileSavingLeavesOneWholeSave) {
  // Different letters and lengths, so a save that was cut short or mixed from both would equal
  // neither.
  const std::string names[] = {std::string(20'000, 'a'), std::string(30'000, 'b')};
  Save(names[0]);
  // From 0 to 7750 microseconds, so the 32 kills land at different moments of a save.
  for (useconds_t delay = 0; delay < 8000; delay += 250) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // Runs in the child alone and has no end, so the child saves until it is killed and does not
    // reach the lines below.
    for (size_t turn = 0; saver == 0; ++turn) Save(names[turn % 2]);
    usleep(delay);
    kill(saver, SIGKILL);
    // The child must be gone before the folder is opened, or it could still be writing there.
    waitpid(saver, nullptr, 0);

    const Preferences preferences = Open();
    ASSERT_FALSE(preferences.WasDamaged());
    const std::string name = preferences.GetString("Name");
    ASSERT_TRUE(name == names[0] || name == names[1]);
  }
}

}  // namespace
}  // namespace yard
