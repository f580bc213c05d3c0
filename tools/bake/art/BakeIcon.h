#pragma once

#include <filesystem>

namespace yard {

/// Writes icon.png, for the window and the desktop, if these assets have a logo.
void BakeIcon(const std::filesystem::path& assets, const std::filesystem::path& content);

}  // namespace yard
