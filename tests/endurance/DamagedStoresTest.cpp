#include <fmt/core.h>

#include <array>
#include <nlohmann/json.hpp>

#include "core/profile/ProfileFields.h"
#include "core/profile/ProfileText.h"
#include "core/profile/RepairProfile.h"
#include "endurance/Repeats.h"
#include "endurance/SampleProfile.h"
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
};

class StoreSpoiler {
 public:
  StoreSpoiler(uint64_t seed, std::string sample) : dice(seed), sample(std::move(sample)) {}

  DamagedStore Next() {
    DamagedStore store;
    Value profile = Value::parse(sample);
    std::string raw;  // Stands in for "@", where nlohmann cannot hold it.
    switch (dice.Range(0, 7)) {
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
      case 4: {  // Sizes on both sides of the limit.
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

 private:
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

  /// The profile as the game should run on it, if its text is whole.
  std::optional<UserData> AsWhole(const DamagedStore& store) {
    const std::string plain =
        fmt::format(R"({{"SoundSetting":1,"UserData":{}}})", Quoted(store.userData));
    if (store.file != plain) return std::nullopt;
    try {
      UserData profile = ReadProfile(store.userData);
      Random random(1);
      RepairProfile(profile, Manager(), random);
      if (WriteProfile(profile, platform.clock).size() > kMostProfileBytes) return std::nullopt;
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
    const bool isLastGoodDamaged = spoiler.Coin();
    folder.Write("preferences.json", store.file);
    folder.Write("preferences.last-good.json", isLastGoodDamaged ? store.file : goodFile);
    const std::optional<UserData> whole = AsWhole(store);
    Restart();

    const bool wasTold = Manager().TakeDamagedSaveNotice();
    if (whole) {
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
        ASSERT_EQ(WriteProfile(Profile(), platform.clock), WriteProfile(repaired, platform.clock));
      } else if (!store.member.empty()) {
        // The one value costs itself alone.
        auto before = Members(repaired, platform.clock);
        auto after = Members(Profile(), platform.clock);
        before.erase(store.member);
        after.erase(store.member);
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
