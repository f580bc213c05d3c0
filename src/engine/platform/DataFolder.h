#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace yard {

class FileDescriptor;

/// The folder for the files that the game writes, held by one running game at a time.
class DataFolder {
 public:
  /// `$XDG_DATA_HOME/<name>`, by default `~/.local/share/<name>`.
  static std::filesystem::path Locate(std::string_view name);

  /// Makes the folder if need be. Throws when another running game holds it. A folder that cannot
  /// be made or written is no reason not to play, and is only reported.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  std::unique_ptr<FileDescriptor> lock;
};

}  // namespace yard
