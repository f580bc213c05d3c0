#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace yard {

class FileDescriptor;

/// A plain file that is only ever added to, such as a log. It is never opened through a link, and
/// a file that it makes is readable and writable by the player alone. When an addition would take
/// it past `maxBytes`, it becomes `older`, replacing the one before, and a new file is begun.
class AppendFile {
 public:
  struct Rotation {
    uintmax_t maxBytes;
    std::filesystem::path older;
  };

  /// Opens `file`, making it if it is missing.
  AppendFile(std::filesystem::path file, Rotation rotation);
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  /// Why the file is not open; nothing while it is.
  std::error_code Failure() const { return failure; }
  /// Adds all of `text`, after making room for it. The reason when it could not.
  std::error_code Append(std::string_view text);

 private:
  void Open();
  std::error_code MakeRoom(size_t bytes);

  std::filesystem::path file;
  Rotation rotation;
  std::unique_ptr<FileDescriptor> output;
  std::error_code failure;
};

}  // namespace yard
