#pragma once

#include <filesystem>
#include <vector>

#include "localization/Language.h"

namespace yard {

/// Turns each `assets`/texts/<culture>.csv into a text table under `content`/texts. Each of
/// `languages` must have a file, with English's keys and placeholders. A fault throws, naming file,
/// line and column, and writes nothing.
void BakeTexts(const std::filesystem::path& assets, const std::filesystem::path& content,
               const std::vector<Language>& languages);

}  // namespace yard
