#pragma once

#include <filesystem>

#include "engine/render/Picture.h"

// An atlas page on disk: its width and height, then its pixels packed with Zstandard. That unpacks
// several times faster than a PNG, so a page can be loaded in the frame that first needs it.

namespace yard {

/// Both throw on failure.
void WritePage(const std::filesystem::path& file, const Picture& page);
Picture ReadPage(const std::filesystem::path& file);

}  // namespace yard
