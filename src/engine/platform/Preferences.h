#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace yard {

/// Strings and integers by key, kept across runs in `preferences.json`.
///
/// Every flush also leaves a last good copy. A store that cannot be read is set aside under a new
/// name, and the values come from that copy.
class Preferences {
 public:
  using Values = std::map<std::string, std::variant<std::string, int64_t>, std::less<>>;

  explicit Preferences(const std::filesystem::path& folder);

  /// A key that is missing, or holds the other type, reads as `fallback`.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);

  /// Writes what has changed. A failure is logged, leaves the old file whole, and is tried again
  /// by the next flush.
  bool Flush();
  /// How many times flushing has begun to fail: at the first failure of the run, and at the first
  /// after each success.
  int FailureSpells() const { return failureSpells; }

  /// Whether this run found the store unreadable.
  bool WasDamaged() const { return wasDamaged; }

  /// For an owner that finds its own text damaged: the key's text in the last good copy, as it was
  /// when this run began. Empty when there was none.
  std::string GetLastGoodString(std::string_view key) const;
  /// Keeps the key's present text in a file of its own, "<key>.damaged-N.txt". The store is not
  /// written again until that has succeeded.
  void SetAside(std::string_view key);

 private:
  void Set(std::string_view key, Values::mapped_type value);
  void KeepWhatIsDamaged();

  std::filesystem::path file;
  std::filesystem::path lastGoodFile;
  Values values;
  Values lastGoodValues;
  std::multimap<std::string, std::string> textsToSetAside;
  bool hasFileToSetAside = false;
  bool hasChanges = false;
  bool wasDamaged = false;
  bool isFailing = false;
  int failureSpells = 0;
};

}  // namespace yard
