#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/base/Log.h"

namespace spdlog {
class logger;
}

namespace yard {

/// For as long as it lives, writes the log to a file of bounded size, and its warnings and errors
/// to the terminal as well.
class LogOutput {
 public:
  explicit LogOutput(const std::filesystem::path& file);

 private:
  std::shared_ptr<spdlog::logger> logger;
  LogListener listener;
};

/// Adds an error to the log in `file`, for one that came when no LogOutput was there to keep it.
/// Does nothing if the file cannot be written.
void AppendToLog(const std::filesystem::path& file, std::string_view line);

}  // namespace yard
