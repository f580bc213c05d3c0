#pragma once

#include <filesystem>

namespace yard {

/// For a run as root whose folder belongs to another user (the folder, or the nearest folder on
/// the way to it that exists, or one around that, which its owner could change the way through):
/// becomes that user for the whole process, so that the system decides what may be read and
/// written there as it would for them. Nothing is opened in the folder before. Elsewhere, and as
/// any other user, it does nothing.
/// Throws std::runtime_error, naming the folder and the reason, when it cannot; the process is
/// then still root and must write nothing there (`MayWriteIn`).
void RunAsOwnerOf(const std::filesystem::path& folder);

/// False for a run as root in a folder of another user's.
bool MayWriteIn(const std::filesystem::path& folder);

}  // namespace yard
