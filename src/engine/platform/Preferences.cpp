#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr size_t kMaxFileBytes = size_t{64} << 20;

/// Deeper than this, the file is taken for damaged rather than read.
constexpr int kMostLevels = 64;

/// A string, or an integer that fits.
bool IsStorable(const Json& value) {
  if (value.is_string()) return true;
  if (!value.is_number_integer()) return false;
  return !value.is_number_unsigned() || std::in_range<int64_t>(value.get<uint64_t>());
}

/// Nothing unless the file holds one object. A value that is neither a string nor an integer is
/// left out alone, as if it were unset.
std::optional<Preferences::Values> ReadValues(const fs::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file, kMaxFileBytes);
  if (!text) return std::nullopt;

  bool isObject = false;
  std::string member;
  const auto dropStrangers = [&](int depth, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    if (depth > kMostLevels) throw std::runtime_error("too deeply nested");
    if (depth == 0 && event == Event::object_start) isObject = true;
    if (depth != 1 || !isObject) return true;
    if (event == Event::key) {
      member = parsed.get<std::string>();
      return true;
    }
    if (event == Event::value && IsStorable(parsed)) return true;
    LogWarning("\"{:.100}\" in {} holds a {}, and reads as unset", member, file.string(),
               event == Event::value ? parsed.type_name() : "structure");
    return false;
  };
  try {
    const Json object = Json::parse(*text, dropStrangers);
    Preferences::Values values;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
      if (value.is_number_integer()) {
        values[key] = value.get<int64_t>();
      } else if (value.is_string()) {
        values[key] = value.get<std::string>();
      }
    }
    return values;
  } catch (const std::exception&) {
    return std::nullopt;
  }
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

}  // namespace

Preferences::Preferences(const fs::path& folder)
    : file(folder / "preferences.json"),
      lastGoodFile(folder / "preferences.last-good.json"),
      lastGoodValues(ReadValues(lastGoodFile).value_or(Values{})) {
  if (std::optional<Values> stored = ReadValues(file)) {
    values = std::move(*stored);
    return;
  }

  values = lastGoodValues;
  hasChanges = !values.empty();
  std::error_code error;
  wasDamaged = hasFileToSetAside = fs::exists(fs::symlink_status(file, error));
  if (wasDamaged) {
    LogWarning("{} cannot be read; going on from {}", file.string(),
               values.empty() ? "nothing" : "the last good copy");
    Flush();
  }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(values, key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int64_t>(values, key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string Preferences::GetLastGoodString(std::string_view key) const {
  const auto* value = Find<std::string>(lastGoodValues, key);
  return value ? *value : std::string();
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }

void Preferences::Set(std::string_view key, Values::mapped_type value) {
  const auto [entry, isNew] = values.try_emplace(std::string(key));
  hasChanges = hasChanges || isNew || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::SetAside(std::string_view key) {
  textsToSetAside.emplace(key, GetString(key));
  Flush();
}

bool Preferences::Flush() {
  try {
    KeepWhatIsDamaged();
    if (hasChanges) {
      const std::string text = ToText(values);
      ReplaceFile(file, text);
      ReplaceFile(lastGoodFile, text);
      hasChanges = false;
    }
    isFailing = false;
    return true;
  } catch (const std::system_error& error) {
    LogError("Could not save {}: {}", file.string(), error.code().message());
    if (!std::exchange(isFailing, true)) ++failureSpells;
    return false;
  }
}

void Preferences::KeepWhatIsDamaged() {
  if (hasFileToSetAside) {
    const fs::path name = NameForDamaged(file);
    if (fs::exists(fs::symlink_status(file))) fs::rename(file, name);
    hasFileToSetAside = false;
    LogWarning("The unreadable store is kept as {}", name.string());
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
