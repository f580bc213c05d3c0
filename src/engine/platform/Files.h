#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"

namespace yard {

/// Nothing when the file is missing, unreadable, not a plain file or longer than `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         size_t maxBytes = SIZE_MAX);

/// What stands at a name, for a reader that must tell a damaged file from one it cannot open.
enum class FileKind {
  Missing,
  /// A plain file, or a link to one.
  Plain,
  /// A folder, a pipe, a device, a link to nothing or a loop of links.
  NotAPlainFile,
};

/// Reads a plain file in pieces of at most `pieceBytes`, in order, for as long as `take` returns
/// true, and returns what stands at the name. Only a plain file is read.
/// Throws std::filesystem::filesystem_error, which names the file and the reason, when the file is
/// there but cannot be opened or read through (no permission, a failing disk): that tells nothing
/// of what it holds.
FileKind ReadFileInPieces(const std::filesystem::path& file, size_t pieceBytes,
                          FunctionRef<bool(std::string_view piece)> take);

/// Whenever the process or the machine stops, `file` holds all of its old text or all of the new.
/// The text is first written to a draft of its own beside it, made afresh under a name that
/// nothing holds, so that nothing found beside the file, a link or a folder, is met or written
/// through.
/// Throws std::filesystem::filesystem_error, naming the file that failed, when the new text may not
/// have reached the disk. A folder that cannot be synced, as its file system refuses or as it may
/// not be read, counts as synced, and is logged once. Throws std::invalid_argument for a file that
/// is not written through drafts.
void ReplaceFile(const std::filesystem::path& file, std::string_view text);

/// Removes the drafts of the game's own files (see Drafts.h) that a run stopped while writing left
/// in `folder`, and logs each.
void RemoveLeftDrafts(const std::filesystem::path& folder);

/// From now on in this process, a write past the file-size limit (`ulimit -f`) fails with EFBIG,
/// as on a full disk, instead of killing the process.
void FailWritesPastTheSizeLimit();

/// The first of "name.damaged-1.ext", "name.damaged-2.ext", ... beside `file` that is not taken.
std::filesystem::path NameForDamaged(const std::filesystem::path& file);

}  // namespace yard
