#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/FileDescriptor.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, which is the desktop's rule.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

fs::path HomeFolder() {
  if (fs::path home = FolderFromEnvironment("HOME"); !home.empty()) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw std::runtime_error("There is no home folder to keep the save in; set XDG_DATA_HOME");
}

/// Makes the folder and those on the way to it.
void MakeFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) LogWarning("Cannot make {}: {}", folder.string(), error.message());
}

}  // namespace

fs::path DataFolder::Locate(std::string_view name) {
  const fs::path chosen = FolderFromEnvironment("XDG_DATA_HOME");
  return (chosen.empty() ? HomeFolder() / ".local/share" : chosen) / name;
}

DataFolder::DataFolder(fs::path folder) : path(std::move(folder)) {
  MakeFolders(path);

  // Locking the folder itself works on a read-only disk, and ends with the process however it ends.
  lock = std::make_unique<FileDescriptor>(path, O_RDONLY | O_DIRECTORY);
  if (lock->IsOpen() && flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(
        fmt::format("The game is already running: another copy is using {}", path.string()));
  }
}

DataFolder::~DataFolder() = default;

}  // namespace yard
