#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/FileDescriptor.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

/// Holds a folder that may not be listed.
constexpr std::string_view kLockFile = "running.lock";

/// Throws what could not be done with `folder`, and the reason in errno.
[[noreturn]] void Fail(std::string_view what, const fs::path& folder) {
  throw std::runtime_error(fmt::format("{} {}: {}", what, folder.string(), std::strerror(errno)));
}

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

/// Makes the folder and those on the way to it, and sees that each can be entered. Throws, naming
/// the folder at fault and the reason, when one cannot.
void MakeFolders(const fs::path& folder) {
  fs::path at;
  for (const fs::path& part : folder) {
    at /= part;
    struct stat status {};
    if (stat(at.c_str(), &status) != 0 && errno == ENOENT &&
        mkdir(at.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST) {
      Fail("Cannot make the folder", at);
    }
    // What stands there now, found or made, must be a folder that can be entered: not a file, a
    // link to nothing or a loop of links.
    if (stat(at.c_str(), &status) != 0) Fail("Cannot enter the folder", at);
    errno = ENOTDIR;
    if (!S_ISDIR(status.st_mode) || faccessat(AT_FDCWD, at.c_str(), X_OK, AT_EACCESS) != 0) {
      Fail("Cannot enter the folder", at);
    }
  }
}

/// Locking the folder itself works on a read-only disk. A folder that may not be listed is held by
/// a file in it. Either lock ends with the process however it ends.
FileDescriptor OpenLock(const fs::path& folder) {
  FileDescriptor whole(folder, O_RDONLY | O_DIRECTORY);
  if (whole.IsOpen() || errno != EACCES) return whole;
  return FileDescriptor(folder / kLockFile, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
}

}  // namespace

fs::path DataFolder::Locate(std::string_view name) {
  const fs::path chosen = FolderFromEnvironment("XDG_DATA_HOME");
  return (chosen.empty() ? HomeFolder() / ".local/share" : chosen) / name;
}

DataFolder::DataFolder(fs::path folder) : path(std::move(folder)) {
  MakeFolders(path);
  FileDescriptor held = OpenLock(path);
  if (!held.IsOpen() || flock(held.Number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      throw std::runtime_error(
          fmt::format("The game is already running: another copy is using {}", path.string()));
    }
    Fail("Cannot make sure that no other copy of the game is using", path);
  }
  lock = std::make_unique<FileDescriptor>(std::move(held));
}

DataFolder::~DataFolder() = default;

}  // namespace yard
