#include "engine/platform/StoreFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/base/LenientJson.h"
#include "engine/base/Log.h"
#include "engine/base/MemberScanner.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Deeper than this, a value is taken for damaged rather than read.
constexpr int kMostLevels = 64;
/// A key given more often than this loses the values after: each would be kept apart.
constexpr size_t kMostValuesOfAKey = 16;
/// Members beside those of the owner's keys; a player's store has none.
constexpr size_t kMostOtherMembers = 64;
/// How far a store too long to be read whole is searched for the profile.
constexpr size_t kMostSearchedBytes = size_t{256} << 20;
constexpr size_t kPieceBytes = size_t{1} << 20;

/// A string, or an integer that fits.
std::optional<Preferences::Value> Storable(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) {
    return std::nullopt;
  }
  return value.get<int64_t>();
}

std::string AsText(const Preferences::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::to_string(std::get<int64_t>(value));
}

/// One member of the file's object, in the file's order.
struct Member {
  std::string key;
  /// None for a value that is not storable.
  std::optional<Preferences::Value> value;
  /// The value's text as it stands in the file.
  std::string text;
  /// False for a string that had to be mended to be read.
  bool isAsItStands;
};

/// Reads the members of one file, within the store's limits.
class StoreReader {
 public:
  StoreReader(const fs::path& file, std::span<const std::string> keys) : file(file), keys(keys) {}

  StoreReading Read() {
    StoreReading reading;
    std::string text;
    const auto isOwners = [this](std::string_view key) { return IsOwnersKey(key); };
    std::optional<MemberScanner> search;
    size_t searched = 0;
    reading.kind = ReadFileInPieces(file, kPieceBytes, [&](std::string_view piece) {
      searched += piece.size();
      if (search) return Search(*search, piece) && searched < kMostSearchedBytes;
      text += piece;
      if (text.size() <= kMostStoreBytes) return true;
      LogWarning("{} is longer than any save; only {} is looked for in it", file.string(),
                 keys.empty() ? "nothing" : keys.front());
      search.emplace(isOwners, kMostStoreBytes, isOwners);
      return Search(*search, std::exchange(text, {}));
    });
    if (reading.kind != FileKind::Plain) {
      reading.isWhole = reading.kind == FileKind::Missing;
      return reading;
    }
    if (search) {
      for (const std::string& member : search->Members()) ReadMembers("{" + member + "}");
      reading.isWhole = false;
    } else {
      reading.isWhole = ReadMembers(text);
    }
    reading.isWhole = reading.isWhole && passedOver == 0;
    if (passedOver > 0) {
      LogWarning("{} holds more than a player's store can; {} of its members are passed over",
                 file.string(), passedOver);
    }
    reading.contents = Gather();
    if (LeaveOutWhatDoesNotFit(reading.contents.values, keys)) {
      LogWarning("{} could not be written back as it was read; values are left out", file.string());
      reading.isWhole = false;
    }
    return reading;
  }

 private:
  bool IsOwnersKey(std::string_view key) const {
    return std::ranges::find(keys, key) != keys.end();
  }

  /// Whether to read on: not once the first of the keys has been found, unless after a break,
  /// where only the rest of the text can show which of what was found stands.
  bool Search(MemberScanner& search, std::string_view piece) const {
    if (!search.Take(piece)) return false;
    return search.HasBroken() || keys.empty() || !search.HasFoundBeforeAnyBreak(keys.front());
  }

  /// Within the limits, and not past them.
  bool Wants(std::string_view key) {
    auto count = counts.find(key);
    if (count == counts.end()) count = counts.emplace(std::string(key), 0).first;
    const bool isOwners = IsOwnersKey(key);
    if (count->second >= kMostValuesOfAKey || (!isOwners && otherMembers >= kMostOtherMembers)) {
      ++passedOver;
      if (count->second >= kMostValuesOfAKey) overgiven.insert(count->first);
      return false;
    }
    ++count->second;
    otherMembers += isOwners ? 0 : 1;
    return true;
  }

  /// Whether the text held together.
  bool ReadMembers(std::string_view text) {
    const MembersReading reading = ReadMembersLeniently(
        text, kMostLevels, [&](const LenientMember& read) { Take(read); },
        [&](std::string_view key) { return Wants(key); },
        [&](std::string_view key) { return IsOwnersKey(key); });
    if (!reading.isWhole) {
      LogWarning("{} is damaged: {:.100}", file.string(), reading.breakage);
    }
    return reading.isWhole;
  }

  void Take(const LenientMember& read) {
    Member& member =
        members.emplace_back(Member{read.key, {}, std::string(read.text), read.isReadable});
    if (read.isReadable || read.value.is_string()) member.value = Storable(read.value);
    if (!member.value || !read.isReadable) {
      LogWarning("\"{:.100}\" in {} holds {:.40}, which {}", member.key, file.string(), read.text,
                 member.value ? "reads mended" : "reads as unset");
    }
  }

  /// The last value of a key counts, if it is storable; every other is one of the key's others,
  /// and so is the text of one that had to be mended. A key given too often has no value that
  /// counts, only others.
  Preferences::Contents Gather() {
    std::map<std::string, size_t, std::less<>> lastOf;
    for (size_t i = 0; i < members.size(); ++i) lastOf[members[i].key] = i;
    Preferences::Contents contents;
    for (size_t i = 0; i < members.size(); ++i) {
      Member& member = members[i];
      const bool counts =
          lastOf[member.key] == i && member.value && !overgiven.contains(member.key);
      if (!member.isAsItStands || !member.value) {
        contents.others.emplace(member.key, member.text);
      } else if (!counts) {
        contents.others.emplace(member.key, AsText(*member.value));
      }
      if (counts) contents.values[member.key] = std::move(*member.value);
    }
    return contents;
  }

  const fs::path& file;
  std::span<const std::string> keys;
  std::vector<Member> members;
  std::map<std::string, size_t, std::less<>> counts;
  std::set<std::string, std::less<>> overgiven;
  size_t otherMembers = 0;
  size_t passedOver = 0;
};

Json ToJson(const Preferences::Value& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

std::string Dump(const Json& object) {
  return object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Its line in the written store, without the comma and line break after it.
size_t WrittenLength(const std::string& key, const Preferences::Value& value) {
  Json alone = Json::object();
  alone[key] = ToJson(value);
  // Less "{\n", "\n}" and the last line break.
  return Dump(alone).size() - 5;
}

}  // namespace

StoreReading ReadStoreFile(const fs::path& file, std::span<const std::string> keys) {
  return StoreReader(file, keys).Read();
}

StoreTooLong::StoreTooLong(size_t bytes)
    : std::length_error(fmt::format("at {} bytes, longer than the {} that are read back", bytes,
                                    kMostStoreBytes)),
      bytes(bytes) {}

std::string StoreText(const Preferences::Values& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) object[key] = ToJson(value);
  std::string text = Dump(object);
  if (text.size() > kMostStoreBytes) throw StoreTooLong(text.size());
  return text;
}

bool LeaveOutWhatDoesNotFit(Preferences::Values& values, std::span<const std::string> keys) {
  // "{}\n" empty, else "{\n" + lines joined by ",\n" + "\n}\n".
  size_t length = 3;
  for (const auto& [key, value] : values) length += WrittenLength(key, value) + 2;
  if (length <= kMostStoreBytes) return false;

  std::vector<std::string> order(keys.begin(), keys.end());
  for (const auto& entry : values) {
    if (std::ranges::find(keys, entry.first) == keys.end()) order.push_back(entry.first);
  }
  Preferences::Values kept;
  length = 3;
  for (const std::string& key : order) {
    const auto found = values.find(key);
    if (found == values.end()) continue;
    const size_t line = WrittenLength(key, found->second) + 2;
    if (length + line > kMostStoreBytes) continue;
    length += line;
    kept.insert(values.extract(found));
  }
  values = std::move(kept);
  return true;
}

}  // namespace yard
