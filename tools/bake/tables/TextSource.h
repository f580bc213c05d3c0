#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "localization/LanguageData.h"

namespace yard {

/// One culture's texts as they are authored: rows of key and text. Faults throw a `CsvError`.
class TextSource {
 public:
  explicit TextSource(std::string_view source);

  /// The texts that all others are measured against. Its faults name the file.
  static TextSource English(const std::filesystem::path& assets);

  bool Has(std::string_view key) const { return entries.contains(key); }
  /// Throws unless the keys are exactly those of `english`, each with the same placeholders.
  void ExpectTranslationOf(const TextSource& english) const;
  LanguageData ToAsset() const;

 private:
  struct Entry {
    int line = 0;
    std::string text;
    /// Sorted, as a translation may reorder them.
    std::string placeholders;
  };

  std::map<std::string, Entry, std::less<>> entries;
  int lastLine = 1;
};

}  // namespace yard
