/*
 * Checks what becomes of the player's profile when it is saved and the game starts again, with
 * whole, damaged and odd saves. The profile is a JSON text held as a string, the UserData member
 * of preferences.json, beside which preferences.last-good.json keeps a second copy. The usual
 * course is to save a complete profile, change the store or its files, call Restart and compare
 * Profile() with what should be left. Damage also shows as a notice that can be taken once and as
 * a numbered file with the rejected text, while a value merely out of range is repaired without a
 * notice.
 */
#include <nlohmann/json.hpp>

#include "app/ConnectServices.h"
#include "core/profile/ProfileFields.h"
#include "core/profile/ProfileText.h"
#include "engine/content/ContentError.h"
#include "playtest/harness/Managers.h"
#include "support/ExpectedErrors.h"
#include "support/FileFaults.h"
#include "support/Folders.h"
#include "support/GameTest.h"

namespace yard {
namespace {

using testing::HasSubstr;
using Value = nlohmann::ordered_json;

// The first test compares the stored text with this one byte for byte, so members must stand in
// the order in which they are written, without spaces. Several values are picky: 9007199254740993
// is 2^53 + 1, which a double would round, 5000000000 does not fit 32 bits, 29 February needs a
// leap year, and one name holds quotes and a letter outside ASCII.
constexpr std::string_view kFullText =
    R"({"resources":[{"itemType":4,"itemId":0,"number":9007199254740993}],)"
    R"("heroes":[{"itemType":0,"itemId":3,"number":1}],)"
    R"("weapons":[{"itemType":1,"itemId":5,"number":2}],)"
    R"("pets":[{"itemType":2,"itemId":1,"number":1}],"wings":[{"itemType":3,"itemId":2,"number":0}],)"
    R"("countDaysLogin":4,"isClaimAdsLogin":true,"countClaimProgress":3,"countSpin":11,)"
    R"("countPlay":12,"weaponSelectedId":5,"heroSelectedId":3,"petSelectedId":1,"wingSelectedId":2,)"
    R"("weaponSelectedIdP2":6,"heroSelectedIdP2":7,"petSelectedIdP2":4,"wingSelectedIdP2":8,)"
    R"("itemCountAds":[{"type":3,"id":9,"count":2}],"packShopCountAds":[{"id":1,"count":5}],)"
    R"("lastTimeLogin":{"Day":5,"Month":3,"Year":2025,"Minutes":7,"Hours":4,"Second":9,)"
    R"("DateTime":"2025-03-05T04:07:09"},)"
    R"("timeRewardVideoClaimGold":{"Day":29,"Month":2,"Year":2024,"Minutes":59,"Hours":23,)"
    R"("Second":59,"DateTime":"2024-02-29T23:59:59"},)"
    R"("timeRewardVideoSpin":{"Day":1,"Month":1,"Year":1,"Minutes":30,"Hours":0,"Second":0,)"
    R"("DateTime":"0001-01-01T00:30:00"},)"
    R"("createdTimestamp":5000000000,"claimSevenDay":[1,0,1,0,0,0,0],)"
    R"("claimRewardProgress":[0,1,1,0],"claimRewardRankCampaign":[0,0,1],)"
    R"("claimRewardRankSurvival":[0,1,1],"claimProgressStoryMode":[2,0],"isPlayTutorial":true,)"
    R"("isRemoveAds":true,"isUnlockAllCharacter":true,"isUnlockAllWeapon":true,)"
    R"("isClaimRewardCountSpin":true,"stageDatas":[{"stage":2,"star":3},{"stage":1,"star":1}],)"
    R"("rankCampaign":{"id":9999,"rank":2,"name":"You","heroId":3,"weaponId":5,"numberBattle":8,)"
    R"("numberWin":7},)"
    R"("rankSurvival":{"id":9999,"rank":9999,"name":"You","heroId":1,"weaponId":2,"numberBattle":3,)"
    R"("numberWin":4},)"
    R"("fakeRankCampaign":[{"id":0,"rank":1,"name":"Zoë \"Z\"","heroId":1,"weaponId":2,)"
    R"("numberBattle":30,"numberWin":20},)"
    R"({"id":9999,"rank":2,"name":"You","heroId":3,"weaponId":5,"numberBattle":8,"numberWin":7}],)"
    R"("fakeRankSurvival":[{"id":0,"rank":1,"name":"Al","heroId":4,"weaponId":6,"numberBattle":9,)"
    R"("numberWin":10}]})";

class SaveTest : public GameTest {
 protected:
  /// Changes the stored text behind the game's back, which leaves the last good copy as it is.
  void RestartOn(std::string_view text) {
    // The text becomes a JSON string inside the store, so dump() escapes its quotes and control
    // characters. Even a broken profile thus sits in a well-formed store, and just the profile is
    // put to the test.
    folder.Write("preferences.json", Value{{"UserData", text}}.dump());
    Restart();
  }

  // Parsed anew for each test, before its body runs. It is const, so a test that needs a variation
  // copies it first.
  const UserData full = ReadProfile(kFullText);
};

TEST_F(SaveTest, AProfileWithEveryMemberSetSurvivesARestart) {
  const UserData fresh;
  // Guards the sample itself: a member left at its default would survive a restart even if it were
  // not saved at all. Each field is paired with each field of a fresh profile, and the if
  // constexpr drops pairs of different types, whose comparison might not compile. Of the rest, the
  // pair with equal names must differ in value.
  ForEachField(full, [&](std::string_view name, const auto& field) {
    ForEachField(fresh, [&](std::string_view freshName, const auto& freshField) {
      if constexpr (std::is_same_v<decltype(field), decltype(freshField)>) {
        EXPECT_FALSE(name == freshName && field == freshField) << name << " is not set";
      }
    });
  });

  Profile() = full;
  Manager().SaveUserData();
  Restart();
  // The text is checked besides the values, since a member that is neither written nor read could
  // go unnoticed in one of the two.
  EXPECT_EQ(Store().GetString("UserData"), kFullText);
  EXPECT_EQ(Profile(), full);
  EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
}

TEST_F(SaveTest, ATimeNeverSetIsWrittenWithTheLocalTime) {
  // 210 minutes are three and a half hours: 10:00 UTC becomes 06:30 with the offset -03:30. An
  // offset of whole hours would not show whether sign and minutes are handled apart.
  platform.clock.offset = -std::chrono::minutes(210);
  EXPECT_THAT(WriteProfile({}, platform.clock), HasSubstr(R"("2025-03-05T06:30:00-03:30")"));

  platform.clock.offset = {};
  // 50 milliseconds are written as .05, without the closing zero, so the length of a written time
  // depends on the clock.
  platform.clock.now += std::chrono::milliseconds(50);
  const std::string text = WriteProfile({}, platform.clock);
  EXPECT_THAT(text, HasSubstr(R"("Year":9999,"Minutes":0,"Hours":0,"Second":0,)"
                              R"("DateTime":"2025-03-05T10:00:00.05+00:00")"));
  EXPECT_THAT(text, HasSubstr(R"("rankCampaign":null)"));
  // The clock's time stands in the text, yet reading it gives back a time that was not set.
  // Otherwise a save and a load would turn the default into a real date.
  EXPECT_EQ(ReadProfile(text), UserData());
}

TEST_F(SaveTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  UserData expected;
  expected.countSpin = 2;
  // Reading alone keeps the list at the two entries given. It is filled up to seven at a restart,
  // as the repair cases further down show.
  expected.claimSevenDay = {1, 1};
  EXPECT_EQ(ReadProfile(R"({"hat":{"a":[1]},"claimSevenDay":[1,1],"countSpin":2})"), expected);
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndTheLastGoodOneUsed) {
  // Each text fails as a whole, by a different road: cut short, followed by more after a null
  // character, blank, of the wrong type at the top or in a member, or nested 50,000 deep.
  // 2147483648 and 9223372036854775808 are each one more than a signed 32-bit or 64-bit integer
  // holds. The last is well-formed JSON, but longer than a mebibyte.
  const std::string damaged[] = {
      std::string(kFullText.substr(0, 300)),
      std::string(kFullText) + '\0' + "more",
      " ",
      "null",
      "[]",
      R"({"countPlay":"12"})",
      R"({"countPlay":2147483648})",
      R"({"countPlay":1.5})",
      R"({"isRemoveAds":7})",
      R"({"heroes":{}})",
      R"({"rankCampaign":[]})",
      R"({"resources":[{"number":9223372036854775808}]})",
      R"({"x":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}",
      R"({"x":")" + std::string(1 << 20, 'a') + "\"}",
  };
  Profile() = full;
  // This save makes the good copy that each damaged text below is replaced from.
  Manager().SaveUserData();
  int number = 0;
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 50));
    RestartOn(text);
    EXPECT_EQ(Profile(), full);
    // The number goes up because the files of earlier rounds stay in the folder: an earlier
    // rejected text must not be overwritten. Comparing inside EXPECT_TRUE keeps a failure from
    // printing a megabyte of text.
    EXPECT_TRUE(folder.Read(fmt::format("UserData.damaged-{}.txt", ++number)) == text);
    EXPECT_TRUE(Manager().TakeDamagedSaveNotice());
    // Taking the notice clears it, so the player hears of one damaged save once.
    EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
  }

  // The recovered profile has replaced the damaged text in the store, so a further start finds
  // nothing wrong.
  Restart();
  EXPECT_EQ(Profile(), full);
  EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
}

TEST_F(SaveTest, AProfileThatIsNotATextIsADamagedSave) {
  Profile() = full;
  Manager().SaveUserData();
  const std::string good = folder.Read("preferences.json");
  const std::string profile(kFullText);
  // Each pair is a store and the text expected in the set-aside file. A value that is no string is
  // kept as the JSON that stood there, so the third store keeps the profile object itself. In the
  // last one the key comes twice, and the first file holds the first value.
  const std::pair<std::string, std::string> stores[] = {
      {R"({"UserData": null})", "null"},
      {R"({"UserData": 12})", "12"},
      {R"({"UserData": )" + profile + "}", profile},
      {R"({"UserData": "{}", "UserData": [1]})", "{}"},
  };
  for (const auto& [store, kept] : stores) {
    SCOPED_TRACE(store.substr(0, 40));
    folder.Write("preferences.json", store);
    Restart();
    EXPECT_EQ(Profile(), full);
    EXPECT_TRUE(Manager().TakeDamagedSaveNotice());
    EXPECT_TRUE(folder.Read("UserData.damaged-1.txt") == kept);
    // Numbering starts again at 1 for the next store.
    std::filesystem::remove(folder.Path() / "UserData.damaged-1.txt");
    // Not each store leaves a second file. Removing one that does not exist is no error for
    // std::filesystem::remove.
    std::filesystem::remove(folder.Path() / "UserData.damaged-2.txt");
    // The recovery writes the store back exactly as the save before the damage had left it.
    EXPECT_EQ(folder.Read("preferences.json"), good);
  }
}

TEST_F(SaveTest, AValueThatCannotBeHeldCostsItselfAlone) {
  // Well-formed JSON, 70 levels deep, and far shallower than the 50,000 levels that condemn a
  // whole profile above.
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  struct Case {
    const char* path;
    std::string value;
    std::function<void(UserData&)> loss;
  };
  // The value is raw text put in at the path, and the loss is what it does to the expected
  // profile. A plain member falls back to 0, and a flag in a list becomes 0 in its place. A bad
  // star takes its whole stage entry along, so the entry for stage 2 goes and that for stage 1
  // stays.
  const Case cases[] = {
      {"/countSpin", "1e400", [](UserData& p) { p.countSpin = 0; }},
      {"/countPlay", R"("\ud800")", [](UserData& p) { p.countPlay = 0; }},
      {"/stageDatas/0/star", "-1e400",
       [](UserData& p) { p.stageDatas.erase(p.stageDatas.begin()); }},
      // Early in the list, so that the flags after it would show a shift.
      {"/claimSevenDay/0", deep, [](UserData& p) { p.claimSevenDay[0] = 0; }},
      {"/heroSelectedId", "tru", [](UserData& p) { p.heroSelectedId = 0; }},
  };
  for (const Case& odd : cases) {
    SCOPED_TRACE(odd.path);
    Value text = Value::parse(kFullText);
    // A JSON value cannot carry texts such as 1e400 or tru, so a mark is set first and exchanged
    // after the dump. For /countSpin the text goes from "countSpin":"@" to "countSpin":1e400. The
    // mark must not occur elsewhere in the sample, since the first one found is replaced.
    text[Value::json_pointer(odd.path)] = "@";
    std::string stored = text.dump();
    stored.replace(stored.find("\"@\""), 3, odd.value);
    // Both copies alike: there is nothing better to go on from.
    Store().SetString("UserData", stored);
    // Going through the store instead of RestartOn matters here: with a better copy left on disk,
    // the whole profile would come from that and the loss of one member would not be seen.
    Store().Flush();
    Restart();
    EXPECT_TRUE(Manager().TakeDamagedSaveNotice());
    // Although one value alone is lost, the entire text is set aside as it was stored.
    EXPECT_EQ(folder.Read("UserData.damaged-1.txt"), stored);
    std::filesystem::remove(folder.Path() / "UserData.damaged-1.txt");

    UserData expected = full;
    odd.loss(expected);
    EXPECT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(expected, platform.clock));
  }
}

TEST_F(SaveTest, AStoreThatLostItsPlayerGoesOnFromTheLastGoodCopy) {
  Profile() = full;
  Manager().SaveUserData();
  // These stores are sound JSON and some hold a readable profile, yet none holds a player. The
  // last one would give a countSpin of 4 if it were taken at its word, in place of the 11 in the
  // good copy.
  for (const char* store : {"{}", R"({"UserData": ""})", R"({"UserData": "{}"})",
                            R"({"UserData": "{\"countSpin\":4}"})"}) {
    SCOPED_TRACE(store);
    folder.Write("preferences.json", store);
    Restart();
    EXPECT_EQ(Profile(), full);
    EXPECT_TRUE(Manager().TakeDamagedSaveNotice());
  }

  // Where neither holds a player yet, as before the first start has set one up, all is well.
  Profile() = UserData();
  // A value other than the default shows that this very profile came back and not a newly made
  // one.
  Profile().countSpin = 2;
  Manager().SaveUserData();
  Restart();
  EXPECT_EQ(Profile().countSpin, 2);
  EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
}

TEST_F(SaveTest, WithNoGoodCopyADamagedSaveGivesANewProfile) {
  // Gives the profile something to lose, so that the zero below speaks for a new profile.
  Manager().AddItem(ItemType::Money, 0, 50);
  // Written through the store and flushed, so the good copy does not outlive the broken text as it
  // does with RestartOn.
  Store().SetString("UserData", "{broken");
  Store().Flush();
  Restart();
  EXPECT_EQ(Manager().GetResourceGold(), 0);
  EXPECT_EQ(folder.Read("UserData.damaged-1.txt"), "{broken");
  EXPECT_TRUE(Manager().TakeDamagedSaveNotice());
}

TEST_F(SaveTest, ThePlayerIsToldOfADamagedStoreToo) {
  const UserData before = Profile();
  // Here the file is no JSON at all, so there is no UserData member to look at, in contrast to the
  // tests that damage the profile inside a sound store.
  folder.Write("preferences.json", "garbage");
  Restart();
  EXPECT_EQ(Profile(), before);
  EXPECT_TRUE(Manager().TakeDamagedSaveNotice());
}

TEST_F(SaveTest, DamageOutsideTheProfileCostsNoProfile) {
  const std::string member = Value{{"UserData", kFullText}}.dump();
  // Strips the outer braces, which leaves the bare member "UserData":"..." to be placed among
  // others in the texts below.
  const std::string profile = member.substr(1, member.size() - 2);
  // Gives 17 members of the same name, each with a comma in front: for "a" that is ,"a":0 up to
  // ,"a":16. Where they open an object, the caller drops the first comma with substr(1).
  const auto repeated = [](std::string_view key) {
    std::string many;
    for (int i = 0; i < 17; ++i) many += fmt::format(R"(,"{}":{})", key, i);
    return many;
  };
  // The profile member is whole in each of these and the damage lies around it: a missing brace, a
  // member cut off, something after the end, or a key repeated many times. Where UserData itself
  // comes again, in the same object or in a second one, the first must win.
  const std::string damaged[] = {
      "{" + profile,
      R"({"SoundSetting":0,)" + profile + R"(,"KeyControl":)",
      "{" + profile + "}x",
      "{" + profile + "}" + std::string(512, '\0'),
      "{" + profile + "}\n" + R"({"UserData":"{\"countSpin\":4}"})",
      "{" + profile + repeated("SoundSetting") + "}",
      R"({"Other":{)" + repeated("a").substr(1) + "}," + profile + repeated("Other") + "}",
      "{" + profile + repeated("UserData") + "}",
  };
  int number = 0;
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(text.size() - 40));
    // Without the copy, the profile can come from nowhere but the damaged text itself.
    std::filesystem::remove(folder.Path() / "preferences.last-good.json");
    folder.Write("preferences.json", text);
    Restart();
    EXPECT_EQ(Profile(), full);
    EXPECT_TRUE(Manager().TakeDamagedSaveNotice());
    // Damage to the store sets the whole file aside under the name preferences.damaged, while a
    // bad profile in a sound store goes to UserData.damaged.
    EXPECT_EQ(folder.Read(fmt::format("preferences.damaged-{}.json", ++number)), text);
    // The first restart has written a sound store again, so the second one has nothing to report.
    Restart();
    EXPECT_EQ(Profile(), full);
    EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
  }
}

TEST_F(SaveTest, ABreakBeforeTheProfileCostsNoProfileAndTheNewestWholeOneWins) {
  // The store is written at every save, and its last good copy after it: what the store holds
  // whole is never older than the copy.
  UserData older = full;
  // One play less, 11 against 12, is enough to tell which of the two saves a profile came from.
  older.countPlay -= 1;
  Profile() = older;
  Manager().SaveUserData();
  // Taken before the settings below are stored, so this older store knows no language. The last
  // check on LanguageSetting depends on that.
  const std::string olderStore = folder.Read("preferences.json");
  Store().SetString("LanguageSetting", "Thai");
  Store().SetInt("KeyControl", 1);
  Profile() = full;
  Manager().SaveUserData();
  const std::string store = folder.Read("preferences.json");
  const size_t profileAt = store.find("\"UserData\"");
  // The settings must stand before the profile, or the loop below would have nothing to break.
  // More than 40 bytes leaves room for breaks inside keys, values and the marks between them.
  ASSERT_GT(profileAt, 40);

  // Three breaks at the very start: a byte order mark, a line of plain text, and a first key
  // without its opening quote.
  std::vector<std::string> damaged{"\xEF\xBB\xBF" + store, "Saved by hand\n" + store,
                                   "{\n  KeyControl" + store.substr(store.find("\": "))};
  // Blanks out a growing part of the beginning with null bytes, one byte more each time, without
  // changing the length. The last text has lost everything up to the quote that opens "UserData",
  // and the profile is still whole.
  for (size_t at = 0; at < profileAt; ++at) {
    damaged.push_back(std::string(at + 1, '\0') + store.substr(at + 1));
  }
  enum class Copy { None, Same, Older };
  int count = 0;
  for (const std::string& text : damaged) {
    // Goes round the three kinds of copy: the first text has none, the second the same save, the
    // third the older one, the fourth none again. This spreads the kinds over all breaks without
    // tripling the restarts.
    const auto copy = static_cast<Copy>(count++ % 3);
    SCOPED_TRACE(fmt::format("{:?}, copy {}", text.substr(0, profileAt), static_cast<int>(copy)));
    // Clears what earlier rounds have set aside, so that each text is expected in damaged-1.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        std::filesystem::remove(entry.path());
      }
    }
    std::filesystem::remove(folder.Path() / "preferences.last-good.json");
    if (copy != Copy::None) {
      folder.Write("preferences.last-good.json", copy == Copy::Same ? store : olderStore);
    }
    folder.Write("preferences.json", text);
    Restart();
    // With the older copy on disk this also shows which source wins: countPlay must be 12 from the
    // broken store, not 11 from the sound copy. ASSERT stops at the first failure, as hundreds of
    // similar texts would fail alike.
    ASSERT_EQ(Profile(), full);
    EXPECT_TRUE(Manager().TakeDamagedSaveNotice());
    EXPECT_EQ(folder.Read("preferences.damaged-1.json"), text);
    // A setting that stands whole after the break is read too, and the copy gives what was lost.
    const bool isWhole = text.find(R"("LanguageSetting": "Thai")") != std::string::npos;
    // Once the break has reached the language, the copy decides: the same save still gives Thai,
    // while the older one, or none, gives an empty text.
    EXPECT_EQ(Store().GetString("LanguageSetting"), isWhole || copy == Copy::Same ? "Thai" : "");
    Restart();
    EXPECT_EQ(Profile(), full);
    EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
  }
}

TEST_F(SaveTest, ASaveThatCannotBeOpenedStopsTheGameAndIsLeftAsItIs) {
  Profile() = full;
  Manager().SaveUserData();
  // An emptied profile sends the game to the good copy, so both files have to be opened. A fault
  // in either one must stop the start.
  folder.Write("preferences.json", "{\"UserData\":\"\"}");
  const std::string store = folder.Read("preferences.json");
  const std::string copy = folder.Read("preferences.last-good.json");
  for (const char* file : {"/preferences.json", "/preferences.last-good.json"}) {
    SCOPED_TRACE(file);
    {
      // The fault lasts as long as this object, which is why it has a block of its own: the reads
      // after it must succeed. Going on without the file would risk a new profile being saved over
      // one that is merely out of reach.
      const FileFault refused(FileFault::Call::Open, file, EACCES);
      const ExpectedErrors errors;
      EXPECT_THROW(Restart(), std::runtime_error);
    }
    EXPECT_EQ(folder.Read("preferences.json"), store);
    EXPECT_EQ(folder.Read("preferences.last-good.json"), copy);
    // Just the store and its copy: nothing was set aside and no half-written file remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
  }
  // Once it can be read, the player goes on where they were.
  Restart();
  EXPECT_EQ(Profile(), full);
}

TEST_F(SaveTest, AProfileIsSavedOnlyWhileItIsReadBackAtAnyFractionOfASecond) {
  // A time never set is written as the clock's, with a fraction of up to three digits, or none.
  UserData dated = full;
  const UserData fresh;
  // These three times are written from the clock, so each can grow by a fraction such as .999,
  // four bytes. Together that makes 12 bytes more than at a whole second.
  dated.lastTimeLogin = fresh.lastTimeLogin;
  dated.timeRewardVideoSpin = fresh.timeRewardVideoSpin;
  dated.timeRewardVideoClaimGold = fresh.timeRewardVideoClaimGold;
  const size_t plain = WriteProfile(dated, platform.clock).size();
  // The two lengths lie on either side of the limit. With 12 bytes for the fractions, the first
  // comes to exactly kMostProfileBytes and is saved, while the second is one byte over and is
  // refused, although it would fit as it stands.
  for (const size_t length : {kMostProfileBytes - 12, kMostProfileBytes - 11}) {
    SCOPED_TRACE(length);
    // The round before has left a fraction on the clock, which would make the written text longer
    // than the length aimed at.
    platform.clock.now = std::chrono::floor<std::chrono::seconds>(platform.clock.now);
    Profile() = full;
    // Gives the refused case something to fall back to: the restart must then find this save.
    Manager().SaveUserData();
    UserData padded = dated;
    // Each letter adds one byte, so the name takes up exactly what is missing.
    padded.fakeRankCampaign[0].name += std::string(length - plain, 'a');
    ASSERT_EQ(WriteProfile(padded, platform.clock).size(), length);
    Profile() = padded;
    const ExpectedErrors errors;
    Manager().SaveUserData();
    const bool fits = length + 12 <= kMostProfileBytes;
    EXPECT_EQ(Store().CurrentFailure(),
              fits ? std::nullopt : std::optional(Preferences::Failure::TooLong));

    // Now the times take their longest form. A profile accepted at a whole second must still be
    // readable and writable here.
    platform.clock.now += std::chrono::milliseconds(999);
    Restart();
    EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
    EXPECT_EQ(Profile(), fits ? padded : full);
    // Adding an item saves the profile, so this also shows that the failure is over.
    Manager().AddItem(ItemType::Money, 0, 1);
    EXPECT_EQ(Store().CurrentFailure(), std::nullopt);
  }
}

TEST_F(SaveTest, AnOddSaveIsRepairedInJustThatMember) {
  struct Case {
    const char* path;
    const char* value;
    std::function<void(UserData&)> repair;
  };
  const auto unchanged = [](UserData&) {};
  const UserData fresh;
  // Each case puts one value at a path and names the change expected from the repair. Short lists
  // are filled with zeros, so [1,0,1] equals the sample's seven flags, and longer ones keep their
  // extra entries. Stars are held to 1 to 3 and login days to 1 to 7. An unlisted hero or weapon
  // choice becomes 0, a pet or wing choice -1. Month 259 is 3 + 256, which would pass for March if
  // cut to eight bits.
  const Case cases[] = {
      {"/pets", "null", [](UserData& p) { p.pets.clear(); }},
      {"/heroes", "null", [](UserData& p) { p.heroes[0].itemId = 0; }},
      {"/resources/0/number", "-1", [](UserData& p) { p.resources[0].number = 0; }},
      {"/weapons/0/itemType", "0", unchanged},
      {"/stageDatas/2", "null", unchanged},
      {"/stageDatas/1/star", "2147483647", [](UserData& p) { p.stageDatas[1].star = 3; }},
      {"/claimSevenDay", "[1,0,1]", unchanged},
      {"/claimSevenDay/7", "1", [](UserData& p) { p.claimSevenDay.push_back(1); }},
      {"/claimRewardProgress", "[0,1,1]", unchanged},
      {"/claimRewardRankCampaign", "[]", [](UserData& p) { p.claimRewardRankCampaign[2] = 0; }},
      {"/claimRewardRankSurvival", "null",
       [](UserData& p) {
         p.claimRewardRankSurvival = {0, 0, 0};
       }},
      {"/countDaysLogin", "0", [](UserData& p) { p.countDaysLogin = 1; }},
      {"/countDaysLogin", "2147483647", [](UserData& p) { p.countDaysLogin = 7; }},
      {"/countClaimProgress", "0", [](UserData& p) { p.countClaimProgress = 1; }},
      {"/heroSelectedId", "24", [](UserData& p) { p.heroSelectedId = 0; }},
      {"/weaponSelectedIdP2", "-1", [](UserData& p) { p.weaponSelectedIdP2 = 0; }},
      {"/petSelectedId", "99", [](UserData& p) { p.petSelectedId = -1; }},
      {"/wingSelectedIdP2", "-2", [](UserData& p) { p.wingSelectedIdP2 = -1; }},
      {"/lastTimeLogin", "null", [&](UserData& p) { p.lastTimeLogin = fresh.lastTimeLogin; }},
      {"/lastTimeLogin/Month", "259", [&](UserData& p) { p.lastTimeLogin = fresh.lastTimeLogin; }},
      {"/timeRewardVideoClaimGold/Year", "2023",
       [&](UserData& p) { p.timeRewardVideoClaimGold = fresh.timeRewardVideoClaimGold; }},
      {"/rankCampaign", "null", unchanged},
      {"/rankCampaign/id", "0", unchanged},
      {"/rankSurvival", "null",
       [](UserData& p) {
         // Without a stored row, the player's own is made up again from the selected hero 3 and
         // weapon 5, with no battles. A lost campaign row loses nothing, because its board holds
         // the same row under id 9999.
         p.rankSurvival = {9999, 9999, "You", 3, 5};
       }},
      {"/fakeRankCampaign/1/numberWin", "1", unchanged},
      {"/fakeRankCampaign/2", R"({"id":9999})", unchanged},
      {"/fakeRankCampaign/0/heroId", "77", [](UserData& p) { p.fakeRankCampaign[0].heroId = 0; }},
      {"/fakeRankSurvival", "[]",
       [](UserData& p) {
         // The rows of a new board are taken from the game itself, so this case checks their
         // number and not their content.
         p.fakeRankSurvival = Profile().fakeRankSurvival;
         EXPECT_EQ(p.fakeRankSurvival.size(), 30);
       }},
  };
  for (const Case& odd : cases) {
    SCOPED_TRACE(fmt::format("{} = {}", odd.path, odd.value));
    Value text = Value::parse(kFullText);
    // An index just past the end makes the list longer: /stageDatas/2 adds a third entry to the
    // sample's two.
    text[Value::json_pointer(odd.path)] = Value::parse(odd.value);
    RestartOn(text.dump());

    UserData expected = full;
    odd.repair(expected);
    // Both texts are written with the same clock, so times that were not set come out alike.
    EXPECT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(expected, platform.clock));
    EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
    // These work on the repaired boards and counters, where a bad index or count left behind could
    // still do harm. They come after the comparison because they change the profile.
    Manager().AddRankCampaign(true);
    Manager().AddRankSurvival(3);
    Manager().NewDay();
  }
}

TEST_F(SaveTest, OwnedItemsKeepOneEntryOfEachIdAndThoseTheTablesDoNotListStay) {
  Value text = Value::parse(kFullText);
  Value& heroes = text["heroes"];
  // A second entry for hero 3: the first one, with number 1, has to win over this 9.
  heroes.push_back({{"itemId", 3}, {"number", 9}});
  heroes.push_back({{"itemId", 24}});
  // An empty object reads as item 0 with number 0, so all 300,000 come down to a single entry. The
  // number is high enough to make a search through the list for each entry costly if repeats were
  // allowed to pile up.
  for (int entry = 0; entry < 300'000; ++entry) heroes.push_back(Value::object());
  text["resources"].push_back({{"itemType", 4}, {"itemId", 2}, {"number", 5}});
  text["resources"].push_back({{"itemType", 4}, {"itemId", -1}, {"number", 5}});
  text["wings"] = Value::array({Value::object(), {{"itemId", -1}}, {{"itemId", 15}}});
  RestartOn(text.dump());

  UserData expected = full;
  // Entries keep the order in which their ids first appear: 3, then 24, then the 0 of the empty
  // objects.
  expected.heroes.push_back({ItemType::Character, 24, 0});
  expected.heroes.push_back({ItemType::Character, 0, 0});
  expected.resources.push_back({ItemType::Money, 2, 5});
  expected.resources.push_back({ItemType::Money, -1, 5});
  expected.wings = {{ItemType::Wing, 0, 0}, {ItemType::Wing, -1, 0}, {ItemType::Wing, 15, 0}};
  EXPECT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(expected, platform.clock));
  EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
  // Only what the tables list counts toward owning them all.
  EXPECT_EQ(Manager().CountOwnerItemsListed(ItemType::Character), 2);
  // Of the wings 0, -1 and 15 just the first is listed. Of the heroes 3, 24 and 0 it is 24 that
  // does not count.
  EXPECT_EQ(Manager().CountOwnerItemsListed(ItemType::Wing), 1);
  Manager().SaveUserData();
  Restart();
  EXPECT_EQ(Profile(), expected);
  EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
}

TEST_F(SaveTest, EveryListKeepsOneOfEachRecordAndNoEmptyOnes) {
  constexpr int kEmpty = 45'000;
  constexpr int kRepeats = 5'000;
  for (const char* list : {"itemCountAds", "packShopCountAds", "stageDatas", "fakeRankCampaign",
                           "fakeRankSurvival", "claimProgressStoryMode"}) {
    SCOPED_TRACE(list);
    Value text = Value::parse(kFullText);
    Value& entries = text[list];
    // A copy, because a reference into the list would not survive its growth.
    const Value first = entries[0];
    // The story progress holds plain numbers, so it gets repeats but no empty objects.
    for (int copy = 0; copy < kEmpty && first.is_object(); ++copy)
      entries.push_back(Value::object());
    for (int copy = 0; copy < kRepeats; ++copy) entries.push_back(first);
    const std::string stored = text.dump();
    // Beyond the limit the text would count as damaged, and the test would pass through the good
    // copy without touching the lists.
    ASSERT_LT(stored.size(), kMostProfileBytes);
    RestartOn(stored);
    EXPECT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(full, platform.clock));
    EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
  }

  // A repeat is the same item, pack or stage, whatever its count; a row of a board, only alike.
  Value text = Value::parse(kFullText);
  // The first entry stands, so count 2 is kept and this 7 is dropped. Likewise stage 2 keeps its 3
  // stars against the 1 added below.
  text["itemCountAds"].push_back({{"type", 3}, {"id", 9}, {"count", 7}});
  text["packShopCountAds"].push_back({{"id", 1}, {"count", 0}});
  text["stageDatas"].push_back({{"stage", 2}, {"star", 1}});
  text["stageDatas"].push_back({{"stage", 7}, {"star", 0}});
  text["stageDatas"].push_back({{"stage", 8}, {"star", -4}});
  text["fakeRankSurvival"].push_back(text["fakeRankSurvival"][0]);
  text["fakeRankSurvival"].back()["numberWin"] = 9;
  RestartOn(text.dump());
  UserData expected = full;
  // Stages 7 and 8 are new and stay, with their 0 and -4 stars raised to the least allowed, 1.
  expected.stageDatas.push_back({7, 1});
  expected.stageDatas.push_back({8, 1});
  expected.fakeRankSurvival.push_back(expected.fakeRankSurvival[0]);
  expected.fakeRankSurvival.back().numberWin = 9;
  EXPECT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(expected, platform.clock));
  Manager().SaveUserData();
  Restart();
  EXPECT_EQ(Profile(), expected);
}

TEST_F(SaveTest, AProfileTooLongToBeReadBackIsNotSavedAndThePlayerIsTold) {
  Profile() = full;
  Manager().SaveUserData();
  // A row takes some 86 bytes, so 20,000 of them come to about 1.7 million.
  Profile().fakeRankSurvival.resize(20'000, full.fakeRankSurvival[0]);
  {
    const ExpectedErrors errors;
    // The profile is saved as part of adding the item, and it is that save which is refused.
    Manager().AddItem(ItemType::Money, 0, 5);
    EXPECT_TRUE(errors.Mention("could not be read back"));
    EXPECT_EQ(Store().FailureSpells(), 1);
    EXPECT_EQ(Store().CurrentFailure(), Preferences::Failure::TooLong);
  }
  // The refused save has left the stored text alone, so the earlier one comes back.
  Restart();
  EXPECT_EQ(Profile(), full);
  EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
}

TEST(DamagedTablesTest, LeaveTheSaveUnreadAndUnwritten) {
  // A choice and boards that a repair against no characters would undo.
  const std::string save =
      R"({"UserData": "{\"heroes\":[{\"itemId\":5}],\"heroSelectedId\":5,\"createdTimestamp\":1,)"
      R"(\"fakeRankCampaign\":[{\"heroId\":5}],\"fakeRankSurvival\":[{\"heroId\":5}]}"})";
  // One table is sound JSON without content, the other is cut off. Both must stop the start before
  // the save is repaired against them.
  for (const char* text : {"{}", "[1"}) {
    SCOPED_TRACE(text);
    const TemporaryFolder content;
    CopyContentWith(content.Path(), "tables/ConfigCharacterPrice.json", text);
    const TemporaryFolder data;
    data.Write("preferences.json", save);
    DataFolder dataFolder(data.Path());
    FakePlatform platform;
    {
      // The inner block ends the application before the file is compared, so a write on the way
      // out would be noticed too. The folders and the platform are declared outside because the
      // application uses them until then.
      Application application(platform.MakeEnvironment(content.Path(), dataFolder, 1));
      ConnectServices(application.GetWorld());
      const ExpectedErrors errors;
      EXPECT_THROW(StartManagers(), ContentError);
      EXPECT_TRUE(errors.Mention("ConfigCharacterPrice"));
      // Even an explicit save must do nothing after the failed start, since the manager holds no
      // profile that was read from the store.
      GameManager::Instance().SaveUserData();
    }
    EXPECT_EQ(data.Read("preferences.json"), save);
  }
}

TEST_F(SaveTest, AManagerThatHasNotLoadedTheSaveLeavesItAlone) {
  const std::string stored = Store().GetString("UserData");
  // Builds a second manager beside the running one and uses it straight away. Its profile is not
  // the player's, so writing it would overwrite the real save.
  Build(R"({"extends": "Managers/GameManager"})").Require<GameManager>().GetResourceGold();
  EXPECT_EQ(Store().GetString("UserData"), stored);
}

}  // namespace
}  // namespace yard
