#pragma once

#include <filesystem>

namespace yard {

/// Turns each `assets`/texts/<culture>.csv into a text table under `content`/texts. Every culture
/// must have English's keys and placeholders. A fault throws, naming file, line and column, and
/// writes nothing.
void BakeTexts(const std::filesystem::path& assets, const std::filesystem::path& content);

}  // namespace yard
