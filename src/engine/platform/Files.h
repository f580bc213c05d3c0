#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace yard {

/// Nothing when the file is missing, unreadable, not a plain file or longer than `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         size_t maxBytes = SIZE_MAX);

/// Whenever the process or the machine stops, `file` holds all of its old text or all of the new.
/// The draft beside it, "<file>.new", is made afresh: a link found there is never written through.
/// Throws std::system_error when the new text may not have reached the disk.
void ReplaceFile(const std::filesystem::path& file, std::string_view text);

/// The first of "name.damaged-1.ext", "name.damaged-2.ext", ... beside `file` that is not taken.
std::filesystem::path NameForDamaged(const std::filesystem::path& file);

}  // namespace yard
