#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

namespace yard {

/// An open file or folder, for the system calls that the standard library does not offer.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags)
      : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  /// Takes over one already open, or a failure to open (-1).
  explicit FileDescriptor(int number) : number(number) {}
  ~FileDescriptor() {
    if (IsOpen()) close(number);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return number >= 0; }
  int Number() const { return number; }

  /// Writes all of `text`, going on after a short write or a signal. False, with errno set, when
  /// some of it could not be written.
  bool WriteAll(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t written = write(number, text.data(), text.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

 private:
  int number;
};

}  // namespace yard
