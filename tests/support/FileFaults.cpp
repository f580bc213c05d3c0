#include "support/FileFaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace yard {
namespace {

struct Fault {
  FileFault::Call call;
  std::string ending;
  int error;
};

std::mutex faultsMutex;
std::vector<Fault> faults;
std::atomic<bool> isArmed = false;

std::optional<int> ErrorFor(FileFault::Call call, std::string_view path) {
  const std::scoped_lock lock(faultsMutex);
  for (const Fault& fault : faults) {
    if (fault.call == call && path.ends_with(fault.ending)) return fault.error;
  }
  return std::nullopt;
}

std::string PathOf(int descriptor) {
  std::string path(4096, '\0');
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path.data(), path.size());
  path.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return path;
}

/// Whether a fault makes this call on an open file or folder fail, with errno set to its error.
bool Fails(FileFault::Call call, int descriptor) {
  if (!isArmed) return false;
  const std::optional<int> error = ErrorFor(call, PathOf(descriptor));
  if (error) errno = *error;
  return error.has_value();
}

}  // namespace

FileFault::FileFault(Call call, std::string ending, int error) {
  const std::scoped_lock lock(faultsMutex);
  faults.push_back({call, std::move(ending), error});
  isArmed = true;
}

FileFault::~FileFault() {
  const std::scoped_lock lock(faultsMutex);
  // Faults live in scopes, so the last one made is the first to go.
  faults.pop_back();
  isArmed = !faults.empty();
}

}  // namespace yard

// What the linker puts in place of the game's own calls (see cmake/Tests.cmake).
extern "C" {

int __real_open(const char* path, int flags, ...);  // NOLINT(bugprone-reserved-identifier)
ssize_t __real_read(int descriptor, void* buffer, size_t count);  // NOLINT
int __real_fsync(int descriptor);                                 // NOLINT

int __wrap_open(const char* path, int flags, ...) {  // NOLINT(bugprone-reserved-identifier)
  using yard::FileFault;
  if (yard::isArmed) {
    if (const std::optional<int> error = yard::ErrorFor(FileFault::Call::Open, path)) {
      errno = *error;
      return -1;
    }
  }
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  return __real_open(path, flags, mode);
}

ssize_t __wrap_read(int descriptor, void* buffer, size_t count) {  // NOLINT
  if (yard::Fails(yard::FileFault::Call::Read, descriptor)) return -1;
  return __real_read(descriptor, buffer, count);
}

int __wrap_fsync(int descriptor) {  // NOLINT(bugprone-reserved-identifier)
  if (yard::Fails(yard::FileFault::Call::Sync, descriptor)) return -1;
  return __real_fsync(descriptor);
}
}
