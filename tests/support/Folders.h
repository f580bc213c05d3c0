#pragma once

#include <filesystem>

namespace yard {

/// The root of the repository.
std::filesystem::path SourceFolder();
/// The game's own content, baked from assets/.
std::filesystem::path ContentFolder();
/// What the engine's tests load, baked from tests/content/.
std::filesystem::path TestContentFolder();

}  // namespace yard
