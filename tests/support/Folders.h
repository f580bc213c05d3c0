#pragma once

#include <filesystem>
#include <string_view>

namespace yard {

/// The root of the repository.
std::filesystem::path SourceFolder();
/// The game's own content, baked from assets/.
std::filesystem::path ContentFolder();
/// What the engine's tests load, baked from tests/content/.
std::filesystem::path TestContentFolder();

/// Makes `folder` the game's content, of links to the real files, but for `file`, which holds
/// `text` of its own.
void CopyContentWith(const std::filesystem::path& folder, const std::filesystem::path& file,
                     std::string_view text);

}  // namespace yard
