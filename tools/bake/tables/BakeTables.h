#pragma once

#include <filesystem>

namespace yard {

/// Imports and checks `assets`/tables and writes them under `content`/tables. The art must have
/// been baked, since the rows name sprites. A fault throws, naming file, line and column, and
/// writes nothing.
void BakeTables(const std::filesystem::path& assets, const std::filesystem::path& content);

}  // namespace yard
