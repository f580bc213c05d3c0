/*
 * Holds the game's values in memory, filled once from the store and its last good copy, and writes
 * them back whole through Save. Setters only change memory and note whether anything differs;
 * Flush does the writing. What is damaged is first moved or written under a name of its own, and
 * flags and waiting texts remember what is still to be kept, so a save that fails can be tried
 * again by the next Flush.
 */
#include "engine/platform/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Drafts.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoreFile.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

// Null both for a missing key and for a value of another type, so the getters fall back in either
// case.
template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// A string under the key becomes the text itself; a number goes among the others in decimal, 42 as
// "42", ahead of the further values read for that key.
Preferences::Text TextOf(const Preferences::Contents& contents, std::string_view key) {
  Preferences::Text text;
  if (const auto found = contents.values.find(key); found != contents.values.end()) {
    if (const auto* string = std::get_if<std::string>(&found->second)) {
      text.text = *string;
    } else {
      text.others.push_back(std::to_string(std::get<int64_t>(found->second)));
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

/// Both files, before anything is changed.
std::pair<StoreReading, StoreReading> ReadBoth(const fs::path& file, const fs::path& lastGoodFile,
                                               std::span<const std::string> keys) {
  try {
    StoreReading lastGood = ReadStoreFile(lastGoodFile, keys);
    return {ReadStoreFile(file, keys), std::move(lastGood)};
  } catch (const fs::filesystem_error& error) {
    const std::string reason =
        fmt::format("{} cannot be read: {}", error.path1().string(), error.code().message());
    LogError("{}", reason);
    throw std::runtime_error(fmt::format(
        "{}.\nThe game has changed nothing, and stops here. Once this user may read and write "
        "the file, start the game again.",
        reason));
  }
}

}  // namespace

Preferences::Preferences(const fs::path& folder, std::span<const std::string_view> keys)
    : file(folder / kStoreFile),
      lastGoodFile(folder / kLastGoodFile),
      keys(keys.begin(), keys.end()) {
  auto [stored, copy] = ReadBoth(file, lastGoodFile, this->keys);
  // Only after both reads have succeeded, since a failed one promises the player that nothing was
  // changed.
  RemoveLeftDrafts(folder);
  lastGood = std::move(copy.contents);
  hasLastGoodToSetAside = !copy.isWhole;
  contents = std::move(stored.contents);
  if (stored.kind == FileKind::Missing) {
    // Without a store the copy stands in for it. Nothing is written yet: hasChanges leaves that to
    // the next Flush.
    contents = lastGood;
    hasChanges = !contents.values.empty();
    return;
  }
  if (stored.isWhole) return;

  // What the store lost, its last good copy may still hold.
  bool isFromCopy = false;
  for (const auto& [key, value] : lastGood.values) {
    // emplace never overwrites, so the store's own values win: {a: 1} with a copy of {a: 2, b: 3}
    // becomes {a: 1, b: 3}. It stands left of the || so that it runs for every key, even after one
    // was added.
    isFromCopy = contents.values.emplace(key, value).second || isFromCopy;
  }
  LeaveOutWhatDoesNotFit(contents.values, this->keys);
  wasDamaged = hasFileToSetAside = hasChanges = true;
  LogWarning("{} is damaged; going on from what could be read of it{}", file.string(),
             isFromCopy ? " and from the last good copy" : "");
  // The copy stays as it is until the owner has judged what it keeps there.
  Save(false);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(contents.values, key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int64_t>(contents.values, key);
  // A stored number outside the range of int gives the fallback instead of a truncated value.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

Preferences::Text Preferences::GetText(std::string_view key) const { return TextOf(contents, key); }

Preferences::Text Preferences::GetLastGoodText(std::string_view key) const {
  return TextOf(lastGood, key);
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }

void Preferences::Set(std::string_view key, Value value) {
  keysSet.emplace(key);
  const auto [entry, isNew] = contents.values.try_emplace(std::string(key));
  // A new key is a change even if its value equals the default that try_emplace put there. Setting
  // an equal value again changes nothing, so Flush need not write.
  hasChanges = hasChanges || isNew || entry->second != value;
  entry->second = std::move(value);
  // The value set replaces whatever else was read under the key, and dropping that is a change
  // too, even when the main value stays the same.
  const auto [begin, end] = contents.others.equal_range(key);
  hasChanges = hasChanges || begin != end;
  contents.others.erase(begin, end);
}

void Preferences::SetAside(std::string_view key, std::string text) {
  // Stored before the flush, so that a text which cannot be written now waits for the next one.
  textsToSetAside.emplace(key, std::move(text));
  Flush();
}

bool Preferences::Flush() { return Save(true); }

bool Preferences::Save(bool isLastGoodToo) {
  try {
    // Must come first, because ReplaceFile would otherwise overwrite the damaged file.
    KeepWhatIsDamaged();
    if (hasChanges) {
      const std::string text = TextToSave();
      ReplaceFile(file, text);
      // hasChanges stays true here, so the next Flush writes both files and brings the copy up to
      // date.
      if (!isLastGoodToo) return true;
      // The copy follows only once the store is in place, so a stop between the two leaves each
      // file whole. If this one fails, hasChanges makes the next Flush write both again.
      ReplaceFile(lastGoodFile, text);
      hasChanges = false;
    }
    currentFailure.reset();
    return true;
  } catch (const StoreTooLong& error) {
    ReportFailure(fmt::format("{} is not saved: {}", file.string(), error.what()),
                  Failure::TooLong);
  } catch (const fs::filesystem_error& error) {
    ReportFailure(
        fmt::format("Could not save {}: {}", error.path1().string(), error.code().message()),
        Failure::Disk);
  }
  return false;
}

std::string Preferences::TextToSave() {
  try {
    return StoreText(contents.values);
  } catch (const StoreTooLong&) {
    if (!MakeRoom()) throw;
  }
  // MakeRoom has just marked the store to be set aside, after Save's own call had already run.
  KeepWhatIsDamaged();
  return StoreText(contents.values);
}

bool Preferences::MakeRoom() {
  std::vector<std::string> needed = keys;
  for (const std::string& key : keysSet) {
    if (std::ranges::find(keys, key) == keys.end()) needed.push_back(key);
  }
  Values kept = contents.values;
  if (!LeaveOutWhatDoesNotFit(kept, needed)) return false;
  // Only values that nothing reads or sets make room; the file that held them is kept.
  for (const std::string& key : needed) {
    // A needed value that would be lost refuses the whole attempt before anything is changed, and
    // TextToSave passes the StoreTooLong on to Save.
    if (contents.values.contains(key) && !kept.contains(key)) return false;
  }
  LogWarning("{} has no room for what is saved; the values that nothing reads are left out",
             file.string());
  contents.values = std::move(kept);
  hasFileToSetAside = true;
  return true;
}

void Preferences::ReportFailure(std::string_view why, Failure failure) {
  LogError("{}", why);
  // Counts runs of failures, not single ones: two failed saves, a successful Flush and another
  // failure make 2.
  if (!currentFailure) ++failureSpells;
  currentFailure = failure;
}

void Preferences::KeepWhatIsDamaged() {
  for (auto [isToSetAside, damaged] :
       {std::pair{&hasFileToSetAside, &file}, std::pair{&hasLastGoodToSetAside, &lastGoodFile}}) {
    if (!*isToSetAside) continue;
    const fs::path name = NameForDamaged(*damaged);
    // A file that has gone meanwhile needs no keeping, and renaming it would fail. When the rename
    // throws, the flag is still set and the next save tries again.
    if (Exists(*damaged)) fs::rename(*damaged, name);
    *isToSetAside = false;
    LogWarning("The damaged {} is kept as {}", damaged->filename().string(), name.string());
  }
  while (!textsToSetAside.empty()) {
    const auto& [key, text] = *textsToSetAside.begin();
    // The added ".txt" is the extension that NameForDamaged replaces, so a key with a dot stays
    // whole: "a.b" gives "a.b.damaged-1.txt".
    const fs::path name = NameForDamaged(file.parent_path() / (key + ".txt"));
    ReplaceFile(name, text);
    LogWarning("The damaged text of {} is kept as {}", key, name.string());
    // Erased only once written, so a failure keeps it waiting; key and text refer into the entry
    // and end with it.
    textsToSetAside.erase(textsToSetAside.begin());
  }
}

}  // namespace yard
