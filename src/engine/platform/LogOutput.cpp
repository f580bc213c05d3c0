#include "engine/platform/LogOutput.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace yard {
namespace {

constexpr size_t kMaxFileBytes = size_t{512} << 10;
constexpr size_t kOlderFilesKept = 1;

/// Throws a spdlog_ex when the file cannot be opened.
std::shared_ptr<spdlog::sinks::sink> FileSink(const std::filesystem::path& file) {
  auto kept = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes,
                                                                     kOlderFilesKept);
  kept->set_pattern("%Y-%m-%d %T.%e %l: %v");
  return kept;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

LogOutput::LogOutput(const std::filesystem::path& file)
    : logger(std::make_shared<spdlog::logger>("game")),
      listener([this](LogLevel level, std::string_view line) {
        logger->log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
      }) {
  const auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  terminal->set_level(spdlog::level::warn);
  terminal->set_pattern("%^%l%$: %v");
  logger->sinks().push_back(terminal);
  logger->flush_on(spdlog::level::info);
  // A full disk is reported by the save; a complaint for every line of the log would bury that.
  logger->set_error_handler([](const std::string& /*complaint*/) {});

  try {
    logger->sinks().push_back(FileSink(file));
  } catch (const spdlog::spdlog_ex& error) {
    LogWarning("No log is kept: {}", error.what());
  }
}

void AppendToLog(const std::filesystem::path& file, std::string_view line) {
  try {
    spdlog::logger logger("failure", FileSink(file));
    logger.set_error_handler([](const std::string& /*complaint*/) {});
    logger.error(spdlog::string_view_t(line.data(), line.size()));
    logger.flush();
  } catch (const spdlog::spdlog_ex& /*error*/) {
    // There is nowhere to keep it.
  }
}

}  // namespace yard
