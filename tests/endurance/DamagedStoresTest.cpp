#include <fmt/core.h>

#include <array>
#include <nlohmann/json.hpp>

#include "core/profile/ProfileFields.h"
#include "core/profile/ProfileText.h"
#include "core/profile/RepairProfile.h"
#include "endurance/Repeats.h"
#include "endurance/SampleProfile.h"
#include "engine/platform/StoreFile.h"
#include "support/ExpectedErrors.h"
#include "support/FileFaults.h"
#include "support/GameTest.h"

namespace yard {
namespace {

using Value = nlohmann::ordered_json;
namespace fs = std::filesystem;

/// Values that fit no member, or that no reader can hold, as they would stand in a file.
const std::array kOddValues{R"("12")",
                            "12",
                            "true",
                            "null",
                            "{}",
                            "[]",
                            "[{}]",
                            "1.5",
                            "1e400",
                            "-1e400",
                            "9223372036854775808",
                            "-9223372036854775809",
                            R"("\ud800")",
                            "\"\xff\xfe\"",
                            R"("\q")",
                            R"("a	b")",
                            R"({"type":1e400})",
                            "[1,1e400,2]",
                            "nan",
                            "01",
                            "tru"};

std::string Nested(int levels) {
  return std::string(static_cast<size_t>(levels), '[') +
         std::string(static_cast<size_t>(levels), ']');
}

/// As a JSON string, but with any bytes that are not UTF-8 left as they are.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      quoted += fmt::format("\\u{:04x}", c);
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

/// A store that a hostile player could leave, and what the game must make of it.
struct DamagedStore {
  std::string description;
  /// The profile's text, as the key holds it: a string's content, or another value's JSON.
  std::string userData;
  /// preferences.json.
  std::string file;
  /// The one member that the damage touches, if it touches one alone.
  std::string member;
  /// The damage lies in the store around the profile, whose text is the sample's.
  bool isOutside = false;
  /// For damage outside: the store holds together, and can be written back as it was read.
  bool isStoreWhole = false;
  /// For damage outside: the profile's text is still there whole to be read.
  bool keepsProfile = false;
  /// And it counts as the key's value, not being given too often.
  bool countsProfile = true;
};

class StoreSpoiler {
 public:
  StoreSpoiler(uint64_t seed, std::string sample) : dice(seed), sample(std::move(sample)) {}

  DamagedStore Next() {
    DamagedStore store;
    Value profile = Value::parse(sample);
    std::string raw;  // Stands in for "@", where nlohmann cannot hold it.
    switch (dice.Range(0, 9)) {
      case 0: {  // A member of another type, or one that cannot be held.
        store.member = MemberName(profile);
        raw = OddValue();
        profile[store.member] = "@";
        store.description = fmt::format("{} = {:.40}", store.member, raw);
        break;
      }
      case 1: {  // A member given twice.
        store.member = MemberName(profile);
        raw = OddValue();
        store.description = fmt::format("{} again = {:.40}", store.member, raw);
        std::string text = profile.dump();
        text.pop_back();
        text += fmt::format(R"(,"{}":{}}})", store.member, raw);
        return Store(std::move(store), text);
      }
      case 2: {  // Empty and repeated records.
        Value& list = AList(profile, store.member);
        const Value first = list.empty() ? Value::object() : list[0];
        const int empty = dice.Range(0, 40'000);
        const int repeats = dice.Range(0, 4'000);
        for (int i = 0; i < empty; ++i) list.push_back(first.is_object() ? Value::object() : first);
        for (int i = 0; i < repeats; ++i) list.push_back(first);
        store.description = fmt::format("{}: {} empty, {} repeated", store.member, empty, repeats);
        break;
      }
      case 3: {  // Ids that the tables do not list.
        static constexpr std::array kOwned{"heroes", "weapons", "pets", "wings", "resources"};
        store.member = dice.Pick(kOwned);
        const int count = dice.Range(1, dice.Coin() ? 40 : 40'000);
        const int type = profile[store.member][0]["itemType"].get<int>();
        for (int id = 0; id < count; ++id) {
          profile[store.member].push_back({{"itemType", type}, {"itemId", 24 + id}, {"number", 1}});
        }
        profile["weaponSelectedId"] = dice.Range(24, 5000);
        store.member.clear();
        store.description = fmt::format("{} more items beyond the tables", count);
        break;
      }
      case 4: {  // Sizes on both sides of the limit, with times written as the clock's.
        profile["lastTimeLogin"] = {{"Day", 0}, {"Month", 0}, {"Year", 9999}};
        profile["timeRewardVideoSpin"] = {{"Day", 0}, {"Month", 0}, {"Year", 0}};
        const std::string text = profile.dump();
        const long want = static_cast<long>(kMostProfileBytes) + dice.Range(-20, 20);
        const long padding = want - static_cast<long>(text.size()) - 10;
        profile["padding"] = std::string(static_cast<size_t>(std::max(padding, 0L)), 'a');
        store.description = fmt::format("{} bytes", profile.dump().size());
        break;
      }
      case 5: {  // Deep nesting.
        store.member = MemberName(profile);
        const int levels = dice.Range(60, 70);
        raw = Nested(levels);
        profile[store.member] = "@";
        store.description = fmt::format("{} nested {} deep", store.member, levels);
        break;
      }
      case 7:
        return OutsideTheProfile();
      case 8:
        return StoreNearItsLimit();
      default: {  // A bad value inside a record of a list.
        Value& list = AList(profile, store.member);
        if (list.empty() || !list[0].is_object()) return Next();
        Value& record = list[static_cast<size_t>(dice.Range(0, static_cast<int>(list.size())))];
        const std::string field = record.begin().key();
        raw = OddValue();
        record[field] = "@";
        store.description = fmt::format("{}.{} = {:.40}", store.member, field, raw);
        break;
      }
    }
    std::string text = profile.dump();
    if (!raw.empty()) text.replace(text.find("\"@\""), 3, raw);
    return Store(std::move(store), text);
  }

  bool Coin() { return dice.Coin(); }
  int Range(int from, int to) { return dice.Range(from, to); }

 private:
  /// The sample's profile, whole, in a store cut short, with more after its end, with a key
  /// given too often, or broken before the profile.
  DamagedStore OutsideTheProfile() {
    DamagedStore store{.isOutside = true, .keepsProfile = true};
    const std::string before = R"({"SoundSetting":1,"UserData":)" + Quoted(sample);
    std::string file = before + R"(,"KeyControl":1})";
    switch (dice.Range(0, 4)) {
      case 0: {
        const auto cut = static_cast<size_t>(dice.Range(0, static_cast<int>(file.size())));
        store.keepsProfile = cut >= before.size();
        store.description = fmt::format("cut after {} of {} bytes", cut, file.size());
        file.resize(cut);
        break;
      }
      case 1: {
        const bool isZeros = dice.Coin();
        std::string tail(static_cast<size_t>(dice.Range(1, isZeros ? 8192 : 16)), '\0');
        if (!isZeros) {
          for (char& c : tail) c = static_cast<char>(dice.Range(0, 256));
        }
        store.description = fmt::format("{} bytes after its end", tail.size());
        file += tail;
        break;
      }
      case 3:
        return BrokenBeforeTheProfile();
      default: {
        static constexpr std::array kKeys{"SoundSetting", "KeyControl", "UserData", "Stray"};
        const std::string key = dice.Pick(kKeys);
        const int times = dice.Range(17, 40);
        file.pop_back();
        for (int i = 0; i < times; ++i) {
          file += fmt::format(R"(,"{}":{})", key, key == "UserData" ? Quoted(sample) : "1");
        }
        file += "}";
        store.countsProfile = key != "UserData";
        store.description = fmt::format("{} given {} more times", key, times);
        break;
      }
    }
    store.userData = sample;
    store.file = std::move(file);
    return store;
  }

  /// Members before the profile, some with what looks like its member within them, and a break
  /// anywhere before it.
  DamagedStore BrokenBeforeTheProfile() {
    static constexpr std::array kStrays{R"("Other":{"UserData":"{}","KeyControl":2},)",
                                        R"("Name":"\"UserData\":\"{}\"",)",
                                        R"("Word":"UserData",)",
                                        R"("List":[{"UserData":"{}"},1],)",
                                        R"("LanguageSetting":"Thai",)",
                                        R"("Slashes":"\\",)"};
    std::string strays = R"({"SoundSetting":1,)";
    for (int count = dice.Range(0, 5); count > 0; --count) strays += dice.Pick(kStrays);
    std::string file = strays + R"("UserData":)" + Quoted(sample) + R"(,"KeyControl":1})";
    const auto at = static_cast<size_t>(dice.Range(0, static_cast<int>(strays.size())));
    switch (dice.Range(0, 5)) {
      case 0:
        file = "\xEF\xBB\xBF" + file;
        break;
      case 1:
        file = "Saved by hand\n" + file;
        break;
      case 2:
        file.replace(1, 14, "SoundSetting");
        break;
      case 3:
        std::fill_n(file.begin(), at + 1, '\0');
        break;
      default:
        file.insert(at, "\x01\"}{");
        break;
    }
    return {
        .description = fmt::format("{:?} before the profile", file.substr(0, strays.size() + 3)),
        .userData = sample,
        .file = std::move(file),
        .isOutside = true,
        .keepsProfile = true};
  }

  /// A store whose text, as it would be written, is within a few bytes of the most it reads.
  DamagedStore StoreNearItsLimit() {
    DamagedStore store{.isOutside = true, .keepsProfile = true};
    Value written = {{"SoundSetting", 1}, {"Stray", ""}, {"UserData", sample}};
    const auto length = [&] { return written.dump(2).size() + 1; };
    const long want = static_cast<long>(kMostStoreBytes) + dice.Range(-20, 20);
    written["Stray"] = std::string(static_cast<size_t>(want - static_cast<long>(length())), 'a');
    store.isStoreWhole = length() <= kMostStoreBytes;
    store.description = fmt::format("a store written in {} bytes", length());
    store.userData = sample;
    store.file = written.dump();
    return store;
  }

  std::string OddValue() { return dice.Range(0, 8) == 0 ? Nested(80) : dice.Pick(kOddValues); }

  std::string MemberName(const Value& profile) {
    std::vector<std::string> names;
    for (const auto& member : profile.items()) names.push_back(member.key());
    return dice.Pick(names);
  }

  Value& AList(Value& profile, std::string& name) {
    std::vector<std::string> lists;
    for (const auto& member : profile.items()) {
      if (member.value().is_array()) lists.push_back(member.key());
    }
    name = dice.Pick(lists);
    return profile[name];
  }

  /// The profile's text under "UserData", most often as a string, and now and then otherwise.
  DamagedStore Store(DamagedStore store, const std::string& text) {
    const std::string quoted = Quoted(text);
    const bool isJson = Value::accept(text);
    switch (dice.Range(0, 12)) {
      case 0:
        if (!isJson) break;
        store.description += ", as a record";
        store.userData = text;
        store.file = fmt::format(R"({{"UserData":{}}})", text);
        store.member.clear();
        return store;
      case 1: {
        static constexpr std::array kOthers{"null", "5", "true", "[]", "1.5"};
        const std::string other = dice.Pick(kOthers);
        store.description = "UserData = " + other;
        store.userData = other;
        store.file = fmt::format(R"({{"UserData":{}}})", other);
        store.member.clear();
        return store;
      }
      case 2:
        store.description += ", and then UserData = 7";
        store.userData = "7";
        store.file = fmt::format(R"({{"UserData":{},"UserData":7}})", quoted);
        store.member.clear();
        return store;
      default:
        break;
    }
    store.userData = text;
    store.file = fmt::format(R"({{"SoundSetting":1,"UserData":{}}})", quoted);
    return store;
  }

  Random dice;
  std::string sample;
};

class DamagedStores : public GameTest {
 protected:
  /// Every text kept beside the store.
  std::vector<std::string> Kept() const {
    std::vector<std::string> texts;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".damaged-") != std::string::npos) texts.push_back(folder.Read(name));
    }
    return texts;
  }

  void ClearKept() const {
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        fs::remove(entry.path());
      }
    }
  }

  /// A start that cannot open or read one of the files stops, and changes nothing.
  void ExpectRefusedOnce(StoreSpoiler& spoiler) {
    static constexpr std::array kFiles{"/preferences.json", "/preferences.last-good.json"};
    static constexpr std::array kErrors{EACCES, EPERM, EIO, ENOMEM};
    const std::string store = folder.Read("preferences.json");
    const std::string copy = folder.Read("preferences.last-good.json");
    {
      const FileFault fault(spoiler.Coin() ? FileFault::Call::Open : FileFault::Call::Read,
                            kFiles[static_cast<size_t>(spoiler.Range(0, 2))],
                            kErrors[static_cast<size_t>(spoiler.Range(0, 4))]);
      const ExpectedErrors errors;
      EXPECT_THROW(Restart(), std::runtime_error);
    }
    ASSERT_EQ(folder.Read("preferences.json"), store);
    ASSERT_EQ(folder.Read("preferences.last-good.json"), copy);
    ASSERT_TRUE(Kept().empty());
  }

  /// The profile as the game should run on it, if its text is whole.
  std::optional<UserData> AsWhole(const DamagedStore& store) {
    const std::string plain =
        fmt::format(R"({{"SoundSetting":1,"UserData":{}}})", Quoted(store.userData));
    if (store.file != plain) return std::nullopt;
    try {
      UserData profile = ReadProfile(store.userData);
      Random random(1);
      RepairProfile(profile, Manager(), random);
      if (WriteMeasuredProfile(profile, platform.clock).longestLength > kMostProfileBytes)
        return std::nullopt;
      return profile;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
};

/// Each member's text, by name.
std::map<std::string, std::string> Members(const UserData& profile, const Clock& clock) {
  std::map<std::string, std::string> members;
  const Value written = Value::parse(WriteProfile(profile, clock));
  for (const auto& [name, value] : written.items()) {
    members[name] = value.dump();
  }
  return members;
}

TEST_F(DamagedStores, EitherTheProfileIsWholeOrItsTextIsKeptAndThePlayerTold) {
  const UserData sample = SampleProfile();
  // A last good copy that is older than the store.
  UserData older = sample;
  older.countPlay += 1;
  Profile() = older;
  Manager().SaveUserData();
  const std::string olderFile = folder.Read("preferences.json");
  RepairProfile(older, Manager(), GetWorld().GetRandom());
  Profile() = sample;
  Manager().SaveUserData();
  const std::string goodFile = folder.Read("preferences.json");
  StoreSpoiler spoiler(7, WriteProfile(sample, platform.clock));
  UserData repaired = sample;
  RepairProfile(repaired, Manager(), GetWorld().GetRandom());

  for (int left = Repeats(100); left > 0; --left) {
    const DamagedStore store = spoiler.Next();
    SCOPED_TRACE(store.description);
    ClearKept();
    const int copy = spoiler.Range(0, 3);
    const bool isLastGoodDamaged = copy == 1;
    // What the game goes on from, where the store has no whole profile.
    const UserData& fallback = copy == 2 ? older : repaired;
    folder.Write("preferences.json", store.file);
    folder.Write("preferences.last-good.json",
                 copy == 0 ? goodFile : (isLastGoodDamaged ? store.file : olderFile));
    const std::optional<UserData> whole = AsWhole(store);
    if (spoiler.Range(0, 8) == 0) ExpectRefusedOnce(spoiler);
    platform.clock.now = std::chrono::floor<std::chrono::seconds>(platform.clock.now) +
                         std::chrono::milliseconds(spoiler.Range(0, 1000));
    Restart();

    const bool wasTold = Manager().TakeDamagedSaveNotice();
    if (store.isOutside) {
      EXPECT_EQ(wasTold, !store.isStoreWhole);
      const std::vector<std::string> kept = Kept();
      ASSERT_EQ(std::ranges::count(kept, store.file) > 0, !store.isStoreWhole);
      if (store.keepsProfile || !isLastGoodDamaged) {
        // A whole copy is better than a profile given too often, however new.
        const bool isStoresOwn = store.keepsProfile && (store.countsProfile || copy != 2);
        const UserData& expected = isStoresOwn ? repaired : fallback;
        ASSERT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(expected, platform.clock));
      }
    } else if (whole) {
      EXPECT_FALSE(wasTold);
      UserData expected = *whole;
      if (expected.fakeRankCampaign.empty()) expected.fakeRankCampaign = Profile().fakeRankCampaign;
      if (expected.fakeRankSurvival.empty()) expected.fakeRankSurvival = Profile().fakeRankSurvival;
      ASSERT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(expected, platform.clock));
    } else {
      EXPECT_TRUE(wasTold);
      const std::vector<std::string> kept = Kept();
      // As it was, or as it stood in the file.
      const bool isKept = std::ranges::find(kept, store.userData) != kept.end() ||
                          std::ranges::find(kept, Quoted(store.userData)) != kept.end() ||
                          std::ranges::find(kept, store.file) != kept.end();
      ASSERT_TRUE(isKept) << kept.size() << " kept";
      if (!isLastGoodDamaged) {
        ASSERT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(fallback, platform.clock));
      } else if (!store.member.empty()) {
        // The one value costs itself alone.
        auto before = Members(repaired, platform.clock);
        auto after = Members(Profile(), platform.clock);
        // The player's own row stands on its board too, where the row of its own member counts.
        static const std::map<std::string, std::string> kAlsoOnBoard{
            {"rankCampaign", "fakeRankCampaign"}, {"rankSurvival", "fakeRankSurvival"}};
        for (auto* members : {&before, &after}) {
          members->erase(store.member);
          if (kAlsoOnBoard.contains(store.member)) members->erase(kAlsoOnBoard.at(store.member));
        }
        ASSERT_EQ(after, before);
      }
    }

    // The next save succeeds, and is read back whole.
    const int failures = Store().FailureSpells();
    Manager().AddItem(ItemType::Money, 0, 1);
    ASSERT_EQ(Store().FailureSpells(), failures);
    const UserData saved = Profile();
    Restart();
    EXPECT_FALSE(Manager().TakeDamagedSaveNotice());
    ASSERT_EQ(Profile(), saved);
  }
}

}  // namespace
}  // namespace yard
