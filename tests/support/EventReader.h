#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace yard {

class TemporaryFolder;

using Lines = std::vector<std::string>;

/// Reads back a file of events in the data folder, one JSON object a line, as the game writes it.
class EventReader {
 public:
  EventReader(const TemporaryFolder& folder, std::filesystem::path file)
      : folder(folder), file(std::move(file)) {}

  /// What has been written since the last call, each as `name parameter=value ...`.
  Lines Take();

 private:
  const TemporaryFolder& folder;
  std::filesystem::path file;
  size_t bytesRead = 0;
};

}  // namespace yard
