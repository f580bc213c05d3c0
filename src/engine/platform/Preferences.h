#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace yard {

/// Strings and integers by key, kept across runs in `preferences.json`.
///
/// Every flush also leaves a last good copy. A store that is damaged is set aside under a new name,
/// and the values come from all that could be read of it, then from that copy; a last good copy
/// that is damaged is set aside too. A store is damaged where its structure breaks, where it holds
/// more than a player's store could, and where it could not be written back as it was read.
class Preferences {
 public:
  using Value = std::variant<std::string, int64_t>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Why saving fails.
  enum class Failure {
    /// The disk refused: full, read-only, locked.
    Disk,
    /// What is to be saved is longer than would be read back.
    TooLong,
  };

  /// What a file held under one key, for an owner that keeps a text there.
  struct Text {
    /// The key's string, if it holds one.
    std::optional<std::string> text;
    /// Every other value that the file gave the key: one of another type, one given earlier under
    /// the same key, or a string that had to be mended. A string or an integer that could be read
    /// as its value, anything else as its text in the file.
    std::vector<std::string> others;
  };

  /// `keys` are those that the owner reads, the most needed first. A store that holds more than
  /// a player's could keeps these before any other, and one too long to be read whole is read
  /// only as far as the first of them.
  /// Throws std::runtime_error, and changes nothing, when either file is there but cannot be
  /// opened or read: that shows nothing of its content.
  explicit Preferences(const std::filesystem::path& folder,
                       std::span<const std::string_view> keys = {});

  /// A key that is missing, or holds the other type, reads as `fallback`.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);

  /// Writes what has changed. A failure is logged, leaves the old file whole, and is tried again
  /// by the next flush.
  bool Flush();
  /// For an owner that cannot store its value: logged, and counted as a failed flush.
  void ReportFailure(std::string_view why, Failure failure);
  /// How many times saving has begun to fail: at the first failure of the run, and at the first
  /// after each success.
  int FailureSpells() const { return failureSpells; }
  /// Why the last flush failed; nothing once one has succeeded.
  std::optional<Failure> CurrentFailure() const { return currentFailure; }

  /// Whether this run found the store damaged.
  bool WasDamaged() const { return wasDamaged; }

  /// The key as the store holds it now. Its others are those of the file, until the key is set.
  Text GetText(std::string_view key) const;
  /// The key as the last good copy held it when this run began.
  Text GetLastGoodText(std::string_view key) const;
  /// Keeps `text`, which the key once held, in a file of its own, "<key>.damaged-N.txt". The store
  /// is not written again until that has succeeded.
  void SetAside(std::string_view key, std::string text);

  /// What a file held: its values, and the others of each key.
  struct Contents {
    Values values;
    std::multimap<std::string, std::string, std::less<>> others;
  };

 private:
  void Set(std::string_view key, Value value);
  /// Writes the store, and the last good copy too unless it is only the store that is mended.
  bool Save(bool isLastGoodToo);
  /// The store's text. When it would be too long, the values that nothing reads or sets make room
  /// for it, and the file that held them is kept first.
  std::string TextToSave();
  /// Leaves out what does not fit in the store, as long as none of the owner's keys, nor any key
  /// set in this run, need go. Whether it did.
  bool MakeRoom();
  void KeepWhatIsDamaged();

  std::filesystem::path file;
  std::filesystem::path lastGoodFile;
  std::vector<std::string> keys;
  /// Set in this run, and so read by somebody.
  std::set<std::string, std::less<>> keysSet;
  Contents contents;
  Contents lastGood;
  std::multimap<std::string, std::string> textsToSetAside;
  bool hasFileToSetAside = false;
  bool hasLastGoodToSetAside = false;
  bool hasChanges = false;
  bool wasDamaged = false;
  std::optional<Failure> currentFailure;
  int failureSpells = 0;
};

}  // namespace yard
