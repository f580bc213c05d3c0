#pragma once

#include <filesystem>

#include "bake/art/Sheet.h"

namespace yard {

/// Writes the sheet's pages at every resolution into `folder`, and for each symbol the
/// `<id>.json` that Sprite::Load reads.
void BakeSheet(const Sheet& sheet, const std::filesystem::path& folder);

}  // namespace yard
