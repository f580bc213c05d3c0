#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace yard {

/// An open file or folder, for the system calls that the standard library does not offer.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags)
      : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  ~FileDescriptor() {
    if (IsOpen()) close(number);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return number >= 0; }
  int Number() const { return number; }

 private:
  int number;
};

}  // namespace yard
