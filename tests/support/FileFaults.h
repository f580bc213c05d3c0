#pragma once

#include <sys/resource.h>

#include <csignal>
#include <string>

// The disk's failures, for the game's own calls. The tests are linked so that the game's opens,
// reads and syncs pass through here first, which lets a test that runs as root meet a refusal too.

namespace yard {

/// While it lives, the game's opens, reads or syncs (fsync) of a file or folder whose path ends in
/// `ending` fail with `error`, as a disk or the system can make them fail.
class FileFault {
 public:
  enum class Call { Open, Read, Sync };

  FileFault(Call call, std::string ending, int error);
  ~FileFault();
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;
};

/// While it lives, a file cannot grow beyond a few bytes, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{kBytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, usualHandler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  static constexpr rlim_t kBytes = 8;
  rlimit usual{};
  sighandler_t usualHandler = signal(SIGXFSZ, SIG_IGN);
};

}  // namespace yard
