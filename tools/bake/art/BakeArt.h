#pragma once

#include <filesystem>

namespace yard {

/// Turns the SVG sheets under `assets`/art into sprites under `content`/art. Sheets that have not
/// changed are skipped. Throws on a faulty sheet, naming the file and the symbol.
void BakeArt(const std::filesystem::path& assets, const std::filesystem::path& content);

}  // namespace yard
