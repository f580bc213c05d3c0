#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/LenientJson.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr size_t kMaxFileBytes = size_t{64} << 20;

/// Deeper than this, the file is taken for damaged rather than read.
constexpr int kMostLevels = 64;

/// A key given more often than this makes the file damaged: each value would be kept apart.
constexpr size_t kMostValuesOfAKey = 16;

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

/// The last value of a key counts, if it is storable; every other is one of the key's others, and
/// so is the text of one that had to be mended.
Preferences::Contents Gather(std::vector<Member>& members) {
  std::map<std::string, size_t, std::less<>> lastOf;
  for (size_t i = 0; i < members.size(); ++i) lastOf[members[i].key] = i;
  Preferences::Contents contents;
  for (size_t i = 0; i < members.size(); ++i) {
    Member& member = members[i];
    const bool counts = lastOf[member.key] == i && member.value;
    if (!member.isAsItStands || !member.value) {
      contents.others.emplace(member.key, member.text);
    } else if (!counts) {
      contents.others.emplace(member.key, AsText(*member.value));
    }
    if (counts) contents.values[member.key] = std::move(*member.value);
  }
  return contents;
}

/// Nothing unless the file holds one object. A value that is neither a string nor an integer, or
/// that cannot be read as it stands, is left out alone, as if it were unset; a string that could
/// be mended reads mended.
std::optional<Preferences::Contents> ReadContents(const fs::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file, kMaxFileBytes);
  if (!text) return std::nullopt;

  std::vector<Member> members;
  try {
    ReadMembersLeniently(*text, kMostLevels, [&](const LenientMember& read) {
      Member& member =
          members.emplace_back(Member{read.key, {}, std::string(read.text), read.isReadable});
      if (read.isReadable || read.value.is_string()) member.value = Storable(read.value);
      if (!member.value || !read.isReadable) {
        LogWarning("\"{:.100}\" in {} holds {:.40}, which {}", member.key, file.string(), read.text,
                   member.value ? "reads mended" : "reads as unset");
      }
    });
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::map<std::string_view, size_t> counts;
  for (const Member& member : members) {
    if (++counts[member.key] > kMostValuesOfAKey) {
      LogWarning("\"{:.100}\" is given more than {} times in {}", member.key, kMostValuesOfAKey,
                 file.string());
      return std::nullopt;
    }
  }
  return Gather(members);
}

std::string ToText(const Preferences::Values& values) {
  Json object = Json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  }
  std::string text = object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
  // The next run would take a longer file for damaged.
  if (text.size() > kMaxFileBytes) {
    throw std::system_error(std::make_error_code(std::errc::file_too_large));
  }
  return text;
}

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

Preferences::Text TextOf(const Preferences::Contents& contents, std::string_view key) {
  Preferences::Text text;
  if (const auto found = contents.values.find(key); found != contents.values.end()) {
    if (const auto* string = std::get_if<std::string>(&found->second)) {
      text.text = *string;
    } else {
      text.others.push_back(AsText(found->second));
    }
  }
  const auto [begin, end] = contents.others.equal_range(key);
  for (auto other = begin; other != end; ++other) text.others.push_back(other->second);
  return text;
}

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(fs::symlink_status(file, error));
}

}  // namespace

Preferences::Preferences(const fs::path& folder)
    : file(folder / "preferences.json"), lastGoodFile(folder / "preferences.last-good.json") {
  if (std::optional<Contents> read = ReadContents(lastGoodFile)) {
    lastGood = std::move(*read);
  } else {
    hasLastGoodToSetAside = Exists(lastGoodFile);
  }
  if (std::optional<Contents> stored = ReadContents(file)) {
    contents = std::move(*stored);
    return;
  }

  contents = lastGood;
  hasChanges = !contents.values.empty();
  wasDamaged = hasFileToSetAside = Exists(file);
  if (wasDamaged) {
    LogWarning("{} cannot be read; going on from {}", file.string(),
               contents.values.empty() ? "nothing" : "the last good copy");
    Flush();
  }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(contents.values, key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int64_t>(contents.values, key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

Preferences::Text Preferences::GetText(std::string_view key) const { return TextOf(contents, key); }

Preferences::Text Preferences::GetLastGoodText(std::string_view key) const {
  return TextOf(lastGood, key);
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = contents.values.try_emplace(std::string(key));
  hasChanges = hasChanges || isNew || entry->second != value;
  entry->second = std::move(value);
  const auto [begin, end] = contents.others.equal_range(key);
  hasChanges = hasChanges || begin != end;
  contents.others.erase(begin, end);
}

void Preferences::SetAside(std::string_view key, std::string text) {
  textsToSetAside.emplace(key, std::move(text));
  Flush();
}

bool Preferences::Flush() {
  try {
    KeepWhatIsDamaged();
    if (hasChanges) {
      const std::string text = ToText(contents.values);
      ReplaceFile(file, text);
      ReplaceFile(lastGoodFile, text);
      hasChanges = false;
    }
    isFailing = false;
    return true;
  } catch (const std::system_error& error) {
    ReportFailure(fmt::format("Could not save {}: {}", file.string(), error.code().message()));
    return false;
  }
}

void Preferences::ReportFailure(std::string_view why) {
  LogError("{}", why);
  if (!std::exchange(isFailing, true)) ++failureSpells;
}

void Preferences::KeepWhatIsDamaged() {
  for (auto [isToSetAside, damaged] :
       {std::pair{&hasFileToSetAside, &file}, std::pair{&hasLastGoodToSetAside, &lastGoodFile}}) {
    if (!*isToSetAside) continue;
    const fs::path name = NameForDamaged(*damaged);
    if (Exists(*damaged)) fs::rename(*damaged, name);
    *isToSetAside = false;
    LogWarning("The unreadable {} is kept as {}", damaged->filename().string(), name.string());
  }
  while (!textsToSetAside.empty()) {
    const auto& [key, text] = *textsToSetAside.begin();
    const fs::path name = NameForDamaged(file.parent_path() / (key + ".txt"));
    ReplaceFile(name, text);
    LogWarning("The damaged text of {} is kept as {}", key, name.string());
    textsToSetAside.erase(textsToSetAside.begin());
  }
}

}  // namespace yard
