#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace yard {

/// A new, empty folder that is removed with all it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  /// Empty for a missing file.
  std::string Read(const std::filesystem::path& name) const;
  /// Makes the folders on the way.
  void Write(const std::filesystem::path& name, std::string_view text) const;

 private:
  std::filesystem::path path;
};

}  // namespace yard
