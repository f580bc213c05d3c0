#pragma once

#include <filesystem>
#include <string_view>

namespace yard {

/// The folder of the running executable.
std::filesystem::path ProgramFolder();

/// The baked content of a program in `programFolder`: "content" beside it, as in the build tree, or
/// "../share/<name>/content", as installed. Throws a ContentError when there is none, or when a
/// file that its manifest lists is missing.
std::filesystem::path FindContent(const std::filesystem::path& programFolder,
                                  std::string_view name);

}  // namespace yard
