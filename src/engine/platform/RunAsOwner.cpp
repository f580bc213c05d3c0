#include "engine/platform/RunAsOwner.h"

#include <fmt/core.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace yard {
namespace {

namespace fs = std::filesystem;

struct Owner {
  uid_t user;
  /// The folder's group, for a user that the system has no entry for.
  gid_t group;
};

/// The deepest of `path` and the folders around it that belongs to a user other than root.
/// Links are not followed, so a link counts as its maker's.
std::optional<Owner> FirstOtherOwner(fs::path path) {
  for (path = path.lexically_normal();; path = path.parent_path()) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && status.st_uid != 0) {
      return Owner{status.st_uid, status.st_gid};
    }
    if (path == path.parent_path()) return std::nullopt;
  }
}

/// Whoever could change what `folder` leads to: the owner of a folder on the way to it as written,
/// or on the way to where the nearest one that exists really is.
std::optional<Owner> OtherOwner(const fs::path& folder) {
  if (std::optional<Owner> owner = FirstOtherOwner(folder)) return owner;
  std::error_code error;
  fs::path existing = folder;
  while (existing != existing.parent_path() && !fs::exists(existing, error)) {
    existing = existing.parent_path();
  }
  const fs::path real = fs::canonical(existing, error);
  return error ? std::nullopt : FirstOtherOwner(real);
}

void Require(bool succeeded, const fs::path& folder, std::string_view what) {
  if (succeeded) return;
  throw std::runtime_error(fmt::format("Cannot run as the owner of {}: {}: {}", folder.string(),
                                       what, std::strerror(errno)));
}

void Become(const Owner& owner, const fs::path& folder) {
  const passwd* entry = getpwuid(owner.user);
  const gid_t group = entry ? entry->pw_gid : owner.group;
  if (!entry && group == 0) {
    throw std::runtime_error(fmt::format(
        "Cannot run as the owner of {}: the system does not know them, and the folder's group is "
        "root's",
        folder.string()));
  }
  Require(entry ? initgroups(entry->pw_name, group) == 0 : setgroups(0, nullptr) == 0, folder,
          "cannot take the user's groups");
  Require(setresgid(group, group, group) == 0, folder, "cannot take the user's group");
  Require(setresuid(owner.user, owner.user, owner.user) == 0, folder, "cannot become the user");

  uid_t users[3] = {};
  gid_t groups[3] = {};
  Require(getresuid(&users[0], &users[1], &users[2]) == 0 &&
              getresgid(&groups[0], &groups[1], &groups[2]) == 0,
          folder, "cannot see who it runs as");
  errno = EPERM;
  for (int each = 0; each < 3; ++each) {
    Require(users[each] == owner.user && groups[each] == group, folder, "it is still root");
  }
  // Each would succeed only for a process that can still become root.
  Require(setuid(0) != 0 && seteuid(0) != 0, folder, "it could become root again");
  Require(group == 0 || (setgid(0) != 0 && setegid(0) != 0), folder,
          "it could take root's group again");
}

}  // namespace

void RunAsOwnerOf(const fs::path& folder) {
  if (geteuid() != 0) return;
  if (const std::optional<Owner> owner = OtherOwner(folder)) Become(*owner, folder);
}

bool MayWriteIn(const fs::path& folder) { return geteuid() != 0 || !OtherOwner(folder); }

}  // namespace yard
