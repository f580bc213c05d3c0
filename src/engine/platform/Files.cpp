#include "engine/platform/Files.h"

#include <fmt/core.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/platform/FileDescriptor.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

void Require(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category());
}

/// Writes a new file. Whatever is at `file` goes first, so that a link planted there is never
/// written through, and a link that takes its place before the open makes the open fail.
void WriteDurably(const fs::path& file, std::string_view text) {
  Require(unlink(file.c_str()) == 0 || errno == ENOENT);
  const FileDescriptor output(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  Require(output.IsOpen());
  Require(output.WriteAll(text));
  Require(fdatasync(output.Number()) == 0);
}

/// Makes a rename in the folder outlast a power cut.
void SyncFolder(const fs::path& folder) {
  const FileDescriptor handle(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
  Require(handle.IsOpen());
  Require(fsync(handle.Number()) == 0);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file, size_t maxBytes) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error || size > maxBytes) return std::nullopt;

  std::string text(size, '\0');
  std::ifstream input(file, std::ios::binary);
  if (!input.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return text;
}

void ReplaceFile(const fs::path& file, std::string_view text) {
  const fs::path draft = file.string() + ".new";
  try {
    WriteDurably(draft, text);
    Require(rename(draft.c_str(), file.c_str()) == 0);
    SyncFolder(file.parent_path());
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
}

fs::path NameForDamaged(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path name = file;
    name.replace_extension(fmt::format(".damaged-{}{}", number, file.extension().string()));
    std::error_code error;
    if (!fs::exists(fs::symlink_status(name, error))) return name;
  }
}

}  // namespace yard
