#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace yard {

/// The root of the repository.
std::filesystem::path SourceFolder();
/// The game's own content, baked from assets/.
std::filesystem::path ContentFolder();
/// What the engine's tests load, baked from tests/content/.
std::filesystem::path TestContentFolder();

/// The names, without the extension, of the files of `folder` that have `extension`, in order: a
/// test for each.
std::vector<std::string> FileStems(const std::filesystem::path& folder, std::string_view extension);
/// A file's stem as a test's name, which allows no '-'.
std::string AsTestName(std::string stem);

/// Makes `folder` the game's content, of links to the real files, but for `file`, which holds
/// `text` of its own.
void CopyContentWith(const std::filesystem::path& folder, const std::filesystem::path& file,
                     std::string_view text);

}  // namespace yard
