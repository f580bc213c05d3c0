#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace yard {

/// Where the desktop's icons go: a theme's folder, and the icon's name in it.
struct IconTheme {
  std::filesystem::path folder;
  std::string name;
};

/// Writes icon.png, for the window, if these assets have a logo. Given a theme, it also writes the
/// icon there at every size that the desktop's theme looks for, as `NxN/apps/NAME.png`.
void BakeIcon(const std::filesystem::path& assets, const std::filesystem::path& content,
              const std::optional<IconTheme>& theme = std::nullopt);

}  // namespace yard
