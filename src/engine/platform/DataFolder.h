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

  /// Makes the folder if need be. Throws, naming the folder at fault and the reason, when it or one
  /// on the way to it cannot be made or entered, or when it cannot be held because another running
  /// game holds it or for another reason. A folder that can be entered but not written is no
  /// reason not to play: the saves report it.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  std::unique_ptr<FileDescriptor> lock;
};

}  // namespace yard
