#include "engine/platform/Files.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/Drafts.h"
#include "engine/platform/FileDescriptor.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

/// Throws for what failed with `file`, naming it.
[[noreturn]] void Fail(std::string_view what, const fs::path& file) {
  throw fs::filesystem_error(std::string(what), file,
                             std::error_code(errno, std::generic_category()));
}

void Require(bool succeeded, std::string_view what, const fs::path& file) {
  if (!succeeded) Fail(what, file);
}

/// A new file that nothing held, open for writing: a name of its own beside `file`.
std::pair<FileDescriptor, fs::path> MakeDraft(const fs::path& file) {
  std::string name = DraftTemplate(file);
  FileDescriptor draft(mkostemp(name.data(), O_CLOEXEC));
  Require(draft.IsOpen(), "cannot make a draft", file);
  return {std::move(draft), fs::path(std::move(name))};
}

/// Says once for each folder, and each reason, that it cannot be synced.
void TellUnsyncedOnce(const fs::path& folder, std::string_view why) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> told;
  const std::scoped_lock lock(mutex);
  if (!told.insert(fmt::format("{}\n{}", folder.string(), why)).second) return;
  LogWarning("{} cannot be synced: {}; saves there reach the disk whenever the system writes them",
             folder.string(), why);
}

/// Makes a rename in the folder outlast a power cut. A folder that cannot be synced, as some
/// network and shared file systems answer, or as one that may be written but not read cannot be
/// opened to be, is taken as a disk that does not do it: the rename has been made.
void SyncFolder(const fs::path& folder) {
  const FileDescriptor handle(folder, O_RDONLY | O_DIRECTORY);
  if (!handle.IsOpen()) {
    Require(errno == EACCES, "cannot sync", folder);
    return TellUnsyncedOnce(folder, "it may not be read");
  }
  if (fsync(handle.Number()) == 0) return;
  Require(errno == EINVAL, "cannot sync", folder);
  TellUnsyncedOnce(folder, "its file system cannot sync a folder");
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file, size_t maxBytes) {
  constexpr size_t kPieceBytes = size_t{1} << 20;
  std::string text;
  try {
    const FileKind kind = ReadFileInPieces(file, kPieceBytes, [&](std::string_view piece) {
      text += piece;
      return text.size() <= maxBytes;
    });
    if (kind != FileKind::Plain || text.size() > maxBytes) return std::nullopt;
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
  return text;
}

FileKind ReadFileInPieces(const fs::path& file, size_t pieceBytes,
                          FunctionRef<bool(std::string_view piece)> take) {
  // Without blocking, so that a pipe at the name is told at once instead of holding the game.
  const FileDescriptor input(file, O_RDONLY | O_NONBLOCK);
  if (!input.IsOpen()) {
    const int error = errno;
    struct stat status {};
    if (error == ENOENT && lstat(file.c_str(), &status) != 0) return FileKind::Missing;
    if (error == ENOENT || error == ELOOP) return FileKind::NotAPlainFile;
    errno = error;
    Fail("cannot open", file);
  }
  struct stat status {};
  Require(fstat(input.Number(), &status) == 0, "cannot read", file);
  if (!S_ISREG(status.st_mode)) return FileKind::NotAPlainFile;

  // As long as the file, and one byte more to see its end, so that a small file costs little.
  const auto size = static_cast<size_t>(std::max<off_t>(status.st_size, 0));
  std::string piece(std::clamp<size_t>(size + 1, 1, std::max<size_t>(pieceBytes, 1)), '\0');
  for (;;) {
    const ssize_t count = read(input.Number(), piece.data(), piece.size());
    if (count < 0 && errno == EINTR) continue;
    Require(count >= 0, "cannot read", file);
    if (count == 0 || !take(std::string_view(piece.data(), static_cast<size_t>(count)))) break;
  }
  return FileKind::Plain;
}

void ReplaceFile(const fs::path& file, std::string_view text) {
  auto [draft, draftName] = MakeDraft(file);
  try {
    Require(draft.WriteAll(text), "cannot write", draftName);
    Require(fdatasync(draft.Number()) == 0, "cannot write", draftName);
    Require(rename(draftName.c_str(), file.c_str()) == 0, "cannot replace", file);
    SyncFolder(FolderOf(file));
  } catch (const fs::filesystem_error&) {
    unlink(draftName.c_str());
    throw;
  }
}

void RemoveLeftDrafts(const fs::path& folder) {
  for (const fs::path& draft : LeftDrafts(folder)) {
    std::error_code error;
    if (fs::remove(draft, error)) {
      LogMessage("Removed {}, which a run stopped while saving left", draft.string());
    }
  }
}

void FailWritesPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

fs::path NameForDamaged(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path name = file;
    name.replace_extension(fmt::format(".damaged-{}{}", number, file.extension().string()));
    std::error_code error;
    if (!fs::exists(fs::symlink_status(name, error))) return name;
  }
}

}  // namespace yard
