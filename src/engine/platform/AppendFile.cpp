#include "engine/platform/AppendFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "engine/platform/FileDescriptor.h"

namespace yard {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

AppendFile::AppendFile(std::filesystem::path file, Rotation rotation)
    : file(std::move(file)), rotation(std::move(rotation)) {
  Open();
}

AppendFile::~AppendFile() = default;

void AppendFile::Open() {
  // Without blocking, so that a pipe at the name fails at once instead of holding the game.
  output = std::make_unique<FileDescriptor>(
      file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
  struct stat status {};
  if (!output->IsOpen() || fstat(output->Number(), &status) != 0) {
    failure = LastError();
  } else if (!S_ISREG(status.st_mode)) {
    failure = std::make_error_code(std::errc::operation_not_supported);
  } else {
    failure.clear();
    return;
  }
  output.reset();
}

std::error_code AppendFile::Append(std::string_view text) {
  if (!output) return failure;
  if (const std::error_code error = MakeRoom(text.size())) return error;
  return output->WriteAll(text) ? std::error_code() : LastError();
}

std::error_code AppendFile::MakeRoom(size_t bytes) {
  // The size on the disk, for another copy of the game may have added to the file too.
  struct stat status {};
  if (fstat(output->Number(), &status) != 0) return LastError();
  const auto size = static_cast<uintmax_t>(status.st_size);
  if (size == 0 || size + bytes <= rotation.maxBytes) return {};
  if (rename(file.c_str(), rotation.older.c_str()) != 0) return LastError();
  Open();
  return failure;
}

}  // namespace yard
