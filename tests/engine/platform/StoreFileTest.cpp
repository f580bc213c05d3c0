#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/StoreFile.h"
#include "playtest/harness/TemporaryFolder.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kKeys{"UserData", "LanguageSetting", "KeyControl",
                                                "SoundSetting"};

/// One member of a generated store, as it stands in the file.
struct StoredMember {
  std::string key;
  std::string text;
  /// Where its key's opening quote stands in the file.
  size_t at = 0;
  /// The value its owner reads, when it is one of the owner's keys.
  std::optional<Preferences::Value> value;
  /// The byte after its value.
  size_t end = 0;
};

/// A store as the game writes it, or compact, with members before the profile that hold what
/// looks like the profile's own member: escaped in a string, a string alone, or the key of an
/// object within another value.
struct GeneratedStore {
  std::string text;
  std::vector<StoredMember> members;
  std::string profile;
  size_t profileAt = 0;
};

GeneratedStore Generate(Random& dice, int version) {
  std::vector<StoredMember> before;
  const int64_t hands = dice.Range(0, 5) + version;
  before.push_back({"KeyControl", std::to_string(hands), 0, hands});
  before.push_back({"LanguageSetting", "\"Thai\"", 0, std::string("Thai")});
  before.push_back({"SoundSetting", std::to_string(version), 0, int64_t{version}});
  before.push_back({"Name", R"("\"UserData\": \"theirs\"")"});
  before.push_back({"Word", R"("UserData")"});
  before.push_back({"Other", R"({"UserData": "theirs", "KeyControl": 9})"});
  before.push_back({"List", R"([{"SoundSetting": 9, "UserData": "theirs"}, 2])"});
  before.push_back({"Slashes", R"("\\")"});
  dice.Shuffle(before);
  before.resize(static_cast<size_t>(dice.Range(0, static_cast<int>(before.size()) + 1)));

  GeneratedStore store;
  // The player's name holds the look-alike too, escaped twice over.
  store.profile = fmt::format(R"({{"countPlay":{},"name":"\"UserData\": \"x\""}})", version);
  std::string quoted = "\"";
  for (const char c : store.profile) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::vector<StoredMember> members = before;
  members.push_back({"UserData", quoted, 0, store.profile});
  if (dice.Coin()) members.push_back({"Zone", "1"});

  const bool isIndented = dice.Coin();
  store.text = isIndented ? "{\n  " : "{";
  for (size_t i = 0; i < members.size(); ++i) {
    if (i > 0) store.text += isIndented ? ",\n  " : ",";
    members[i].at = store.text.size();
    store.text +=
        fmt::format(R"("{}":{}{})", members[i].key, isIndented ? " " : "", members[i].text);
    members[i].end = store.text.size();
  }
  store.text += isIndented ? "\n}\n" : "}";
  store.members = std::move(members);
  store.profileAt = store.members[before.size()].at;
  return store;
}

/// A break of the bytes from `start` to `end`, as they stood before it.
struct Break {
  std::string text;
  size_t start;
  /// The first byte after it that stands as it was.
  size_t end;
  /// Whether a member that it touches is lost, rather than read as far as the break.
  bool losesWhatItTouches = true;

  /// Whether the member read whole before the break, or stands whole after it.
  bool Spares(const StoredMember& member) const {
    // A word needs a byte after it, to show that it has ended.
    const bool isBefore = member.end < start || (member.end == start && member.text.ends_with('"'));
    return isBefore || member.at >= end;
  }
};

Break ZeroedUpTo(const std::string& text, size_t at) {
  std::string zeroed = text;
  std::fill_n(zeroed.begin(), at + 1, '\0');
  return {zeroed, 0, at + 1};
}

/// A byte that is out of place wherever it stands, then a quote, the object's end and more.
Break SplicedAt(const std::string& text, size_t at) {
  constexpr std::string_view kSplice = "\x01\"}{";
  return {text.substr(0, at) + std::string(kSplice) + text.substr(at), at, at, false};
}

/// The damage that players have seen, beside the first bytes zeroed.
std::vector<Break> NamedBreaks(const GeneratedStore& store) {
  std::vector<Break> breaks;
  for (const std::string_view prefix : {"\xEF\xBB\xBF", "Saved by hand\n"}) {
    breaks.push_back({std::string(prefix) + store.text, 0, 0});
  }
  if (store.members.front().key != "UserData") {
    // A word where the first key should stand.
    std::string text = store.text;
    const size_t first = store.members.front().at;
    const size_t close = text.find('"', first + 1);
    text.erase(close, 1);
    text.erase(first, 1);
    breaks.push_back({text, first, close + 1});
  }
  return breaks;
}

/// Every break before the profile of each store, the named ones first.
std::vector<Break> BreaksBeforeTheProfile(const GeneratedStore& store, size_t step) {
  std::vector<Break> breaks = NamedBreaks(store);
  for (size_t at = 0; at < store.profileAt; at += step) {
    breaks.push_back(ZeroedUpTo(store.text, at));
    breaks.push_back(SplicedAt(store.text, at));
  }
  return breaks;
}

/// What a member of the owner's keys reads as, given what it read as before the break.
std::optional<Preferences::Value> AfterTheBreak(const Break& broken, const StoredMember& member,
                                                std::optional<Preferences::Value> lost) {
  return broken.Spares(member) ? member.value : lost;
}

std::optional<Preferences::Value> ValueOf(const Preferences::Values& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

class StoreFileTest : public testing::Test {
 protected:
  TemporaryFolder folder;
};

/// The store's profile alone, and every member that the break spared.
void ExpectSpared(const StoreReading& reading, const GeneratedStore& store, const Break& broken) {
  EXPECT_FALSE(reading.isWhole);
  ASSERT_EQ(ValueOf(reading.contents.values, "UserData"), Preferences::Value(store.profile));
  ASSERT_EQ(reading.contents.others.count("UserData"), 0);
  for (const StoredMember& member : store.members) {
    if (!member.value || (!broken.Spares(member) && !broken.losesWhatItTouches)) continue;
    EXPECT_EQ(ValueOf(reading.contents.values, member.key),
              AfterTheBreak(broken, member, std::nullopt))
        << member.key;
  }
}

TEST_F(StoreFileTest, ABreakBeforeTheProfileCostsNothingThatStandsWholeAfterIt) {
  Random dice(27);
  const std::vector<std::string> keys(kKeys.begin(), kKeys.end());
  int checked = 0;
  for (int stores = 0; stores < 20; ++stores) {
    const GeneratedStore store = Generate(dice, 2);
    for (const Break& broken : BreaksBeforeTheProfile(store, 1)) {
      ++checked;
      SCOPED_TRACE(
          fmt::format("{:?}, broken from byte {} to {}", store.text, broken.start, broken.end));
      folder.Write("preferences.json", broken.text);
      ExpectSpared(ReadStoreFile(folder.Path() / "preferences.json", keys), store, broken);
    }
  }
  EXPECT_GT(checked, 3000);
}

TEST_F(StoreFileTest, InAStoreTooLongToBeReadWholeTooABreakBeforeTheProfileCostsNoProfile) {
  Random dice(5);
  const std::vector<std::string> keys(kKeys.begin(), kKeys.end());
  const std::string stray = fmt::format(R"(, "Stray": "{}"}})", std::string(kMostStoreBytes, 'a'));
  for (int stores = 0; stores < 2; ++stores) {
    const GeneratedStore store = Generate(dice, 2);
    for (const Break& broken : BreaksBeforeTheProfile(store, 7)) {
      SCOPED_TRACE(
          fmt::format("{:?}, broken from byte {} to {}", store.text, broken.start, broken.end));
      std::string text = broken.text;
      text.replace(text.rfind('}'), 1, stray);
      folder.Write("preferences.json", text);
      ExpectSpared(ReadStoreFile(folder.Path() / "preferences.json", keys), store, broken);
    }
  }
}

TEST_F(StoreFileTest, AfterABreakTheStoresOwnProfileIsTakenAndTheLastGoodCopyGivesWhatItLost) {
  Random dice(2);
  enum class Copy { None, Same, Older };
  int checked = 0;
  for (int stores = 0; stores < 6; ++stores) {
    const GeneratedStore older = Generate(dice, 1);
    const GeneratedStore store = Generate(dice, 2);
    for (const Break& broken : BreaksBeforeTheProfile(store, 11)) {
      const auto copy = static_cast<Copy>(checked++ % 3);
      SCOPED_TRACE(fmt::format("{:?}, broken from byte {} to {}, copy {}", store.text, broken.start,
                               broken.end, static_cast<int>(copy)));
      fs::remove(folder.Path() / "preferences.damaged-1.json");
      fs::remove(folder.Path() / "preferences.last-good.json");
      if (copy != Copy::None) {
        folder.Write("preferences.last-good.json", copy == Copy::Same ? store.text : older.text);
      }
      folder.Write("preferences.json", broken.text);

      const Preferences preferences(folder.Path(), kKeys);
      EXPECT_TRUE(preferences.WasDamaged());
      EXPECT_EQ(folder.Read("preferences.damaged-1.json"), broken.text);
      const Preferences::Text profile = preferences.GetText("UserData");
      ASSERT_EQ(profile.text, store.profile);
      ASSERT_TRUE(profile.others.empty()) << profile.others.front();
      for (const StoredMember& member : store.members) {
        if (!member.value || (!broken.Spares(member) && !broken.losesWhatItTouches)) continue;
        const auto inCopy = std::ranges::find(older.members, member.key, &StoredMember::key);
        const std::optional<Preferences::Value> lost =
            copy == Copy::Same                                    ? member.value
            : copy == Copy::None || inCopy == older.members.end() ? std::nullopt
                                                                  : inCopy->value;
        const std::optional<Preferences::Value> expected = AfterTheBreak(broken, member, lost);
        if (const auto* number = expected ? std::get_if<int64_t>(&*expected) : nullptr) {
          EXPECT_EQ(preferences.GetInt(member.key, -1), *number) << member.key;
        } else {
          EXPECT_EQ(preferences.GetString(member.key, "unset"),
                    expected ? std::get<std::string>(*expected) : "unset")
              << member.key;
        }
      }
      const Preferences again(folder.Path(), kKeys);
      EXPECT_FALSE(again.WasDamaged());
      EXPECT_EQ(again.GetText("UserData").text, store.profile);
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace yard
