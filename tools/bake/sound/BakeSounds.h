#pragma once

#include <filesystem>

namespace yard {

/// Turns each recipe <assets>/sounds/<name>.json into <content>/sounds/<name>.wav, skipping those
/// that are up to date and removing sounds without a recipe. Throws, naming file and field.
void BakeSounds(const std::filesystem::path& assets, const std::filesystem::path& content);

}  // namespace yard
