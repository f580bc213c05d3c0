#pragma once

#include <string>
#include <string_view>

namespace yard {

/// A language's conventions for letter case and numbers. All texts are UTF-8.
struct CultureInfo {
  /// A language tag, such as "en" or "zh-TW".
  std::string name;

  /// The name as files and folders have it: "zhtw".
  std::string FolderName() const;

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;
  /// Every word starts with a capital.
  std::string ToTitle(std::string_view text) const;

  /// With the fewest decimals that tell the number from any other float, and no digit groups.
  std::string Format(float number) const;
  /// By the pattern "0.#": rounded to one decimal, which is left out when it is zero.
  std::string FormatTenths(float number) const;

  bool operator==(const CultureInfo&) const = default;
};

}  // namespace yard
