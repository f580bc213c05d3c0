#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/Preferences.h"
#include "playtest/harness/TemporaryFolder.h"
#include "support/ExpectedErrors.h"
#include "support/FileFaults.h"

namespace yard {
namespace {

constexpr char kStore[] = "preferences.json";

class PreferencesTest : public testing::Test {
 protected:
  Preferences Open() const { return Preferences(folder.Path()); }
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
    EXPECT_EQ(folder.Read("preferences.damaged-" + std::to_string(++count) + ".json"), damage);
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
  for (const char* key : {"Sound", "A", "B", "C", "D", "E", "F", "G"}) {
    EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
    EXPECT_EQ(preferences.GetString(key, "unset"), "unset") << key;
  }
  preferences.SetInt("Sound", 0);
  ASSERT_TRUE(preferences.Flush());
  EXPECT_EQ(folder.Read(kStore), "{\n  \"Level\": -2,\n  \"Name\": \"Pip\",\n  \"Sound\": 0\n}\n");
}

TEST_F(PreferencesTest, AKeyGivesItsOwnerEveryValueThatItHeld) {
  using Text = Preferences::Text;
  struct Case {
    std::string members;
    Text expected;
  };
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
    EXPECT_TRUE(preferences.GetText("Name").others.empty());
    ASSERT_TRUE(preferences.Flush());
    EXPECT_EQ(Open().GetString("Name"), "Mo");
  }
}

TEST_F(PreferencesTest, AnUnreadableLastGoodCopyIsKeptBeforeItIsReplaced) {
  Save("Pip");
  folder.Write("preferences.last-good.json", "{\"Name\": \"Hex");
  Preferences preferences = Open();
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
  EXPECT_EQ(folder.Read("preferences.last-good.damaged-2.json"), "]");
}

TEST_F(PreferencesTest, AReportedFailureCountsAsAFailedFlush) {
  Preferences preferences = Open();
  const ExpectedErrors errors;
  preferences.ReportFailure("too long", Preferences::Failure::TooLong);
  preferences.ReportFailure("too long", Preferences::Failure::TooLong);
  EXPECT_EQ(preferences.FailureSpells(), 1);
  EXPECT_TRUE(errors.Mention("too long"));
  ASSERT_TRUE(preferences.Flush());
  preferences.ReportFailure("too long", Preferences::Failure::TooLong);
  EXPECT_EQ(preferences.FailureSpells(), 2);
}

TEST_F(PreferencesTest, AValueThatCannotBeReadAsItStandsCostsItselfAlone) {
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

  const bool wasSaved = (FullDisk(), preferences.Flush());
  EXPECT_FALSE(wasSaved);
  EXPECT_TRUE(errors.Mention("Could not save"));
  EXPECT_EQ(Open().GetString("Name"), "Pip");

  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(Open().GetString("Name"), "Hexie");
}

TEST_F(PreferencesTest, ADamagedTextIsNotOverwrittenUntilItHasBeenKept) {
  Save("Pip");
  folder.Write(kStore, R"({"Name": "a long scribble"})");
  Preferences preferences = Open();
  const ExpectedErrors errors;
  {
    const FullDisk full;
    preferences.SetAside("Name", preferences.GetString("Name"));
  }
  preferences.SetString("Name", preferences.GetLastGoodText("Name").text.value());
  EXPECT_TRUE(preferences.Flush());

  EXPECT_EQ(folder.Read("Name.damaged-1.txt"), "a long scribble");
  EXPECT_EQ(Open().GetString("Name"), "Pip");
}

TEST_F(PreferencesTest, AFileLinkedInPlaceOfADraftIsNeverWrittenThrough) {
  namespace fs = std::filesystem;
  using Link = void (*)(const fs::path&, const fs::path&);
  const Link links[] = {
      [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); },
      [](const fs::path& to, const fs::path& at) { fs::create_hard_link(to, at); }};
  for (const Link link : links) {
    folder.Write("victim", "untouched");
    for (const char* draft : {"preferences.json.new", "preferences.last-good.json.new"}) {
      fs::remove(folder.Path() / draft);
      link(folder.Path() / "victim", folder.Path() / draft);
    }
    Save("Pip");
    EXPECT_EQ(folder.Read("victim"), "untouched");
    EXPECT_EQ(Open().GetString("Name"), "Pip");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / kStore)));
  }
}

TEST_F(PreferencesTest, AKillWhileSavingLeavesOneWholeSave) {
  const std::string names[] = {std::string(20'000, 'a'), std::string(30'000, 'b')};
  Save(names[0]);
  for (useconds_t delay = 0; delay < 8000; delay += 250) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    for (size_t turn = 0; saver == 0; ++turn) Save(names[turn % 2]);
    usleep(delay);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    const Preferences preferences = Open();
    ASSERT_FALSE(preferences.WasDamaged());
    const std::string name = preferences.GetString("Name");
    ASSERT_TRUE(name == names[0] || name == names[1]);
  }
}

}  // namespace
}  // namespace yard
